// The terminal front end follows the person's locale: UTF-8 where its codeset is UTF-8,
// and nothing but ASCII anywhere else, with the frame from the terminal's line-drawing set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tmux_pane.h"

namespace programs {
namespace {

// The bisection unit's menu, then the first piece of its lesson, whose line 6 holds the
// two less-or-equal signs placed as images.
struct LessonRun {
    std::string menu;    // the menu's screen
    std::string lesson;  // the lesson's first piece
    std::string output;  // every byte the program sent
    std::string promptRow;
};

LessonRun runTheLesson(const std::string& environment) {
    TmuxPane pane("bisection-unit", environment);
    pane.recordOutput("output");
    pane.start();
    LessonRun run;
    EXPECT_TRUE(pane.showsSomewhere("B I S E C T I O N")) << environment << "\n" << pane.screen();
    // The menu's question waits with its field cursor in column 78.
    EXPECT_TRUE(pane.showsSomewhere("IN FRONT OF YOUR CHOICE")) << pane.screen();
    run.menu = pane.screen();
    run.promptRow = pane.rowWithColours(23);
    pane.type("1");
    EXPECT_TRUE(pane.showsSomewhere("HAS BEEN FOUND")) << environment << "\n" << pane.screen();
    run.lesson = pane.screen();
    pane.type("MY4");
    EXPECT_TRUE(pane.ended()) << environment;
    EXPECT_EQ(pane.file("status.txt"), "0\n") << environment;
    pane.stopRecording();
    run.output = pane.file("output");
    return run;
}

std::string rowOf(const std::string& screen, int row) {
    std::istringstream rows(screen);
    std::string line;
    for (int i = 0; i < row; ++i) std::getline(rows, line);
    return line;
}

bool onlyAscii(const std::string& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

const std::string lineDrawingOn = "\x1b(0";

TEST(TerminalLocale, AUtf8LocaleGetsTheCodePagesCharacters) {
    SKIP_WITHOUT_TMUX();
    const LessonRun run = runTheLesson("export LANG=C.UTF-8");
    EXPECT_EQ(
        rowOf(run.menu, 1), "╔" + [] {
            std::string rule;
            for (int i = 0; i < 78; ++i) rule += "═";
            return rule;
        }() + "╗");
    EXPECT_NE(run.promptRow.find("☻"), std::string::npos) << run.promptRow;
    // The signs are images, which the terminal shows as their character.
    EXPECT_EQ(rowOf(run.lesson, 6).substr(rowOf(run.lesson, 6).find("AN INTERVAL")),
              "AN INTERVAL X1 ≤ X ≤ X2  HAS BEEN FOUND⢸");
    EXPECT_EQ(run.output.find(lineDrawingOn), std::string::npos);
    EXPECT_FALSE(onlyAscii(run.output));
}

// Its fonts have no Braille and no ☻: the graph in the quarters' characters, the field cursor
// as outside UTF-8, the frame and the signs still the code page's.
TEST(TerminalLocale, TheLinuxConsoleInUtf8GetsOnlyWhatItsFontsHave) {
    SKIP_WITHOUT_TMUX();
    const LessonRun run = runTheLesson("export LANG=C.UTF-8 TERM=linux");
    for (const std::string braille : {"\xE2\xA0", "\xE2\xA1", "\xE2\xA2", "\xE2\xA3"})
        EXPECT_EQ(run.output.find(braille), std::string::npos) << "Braille sent";
    EXPECT_EQ(run.output.find("☻"), std::string::npos);
    EXPECT_EQ(rowOf(run.menu, 1).substr(0, 9), "╔══");
    EXPECT_NE(run.promptRow.find("CHOICE\x1b[34m           _"), std::string::npos) << run.promptRow;
    const std::string line = rowOf(run.lesson, 6);
    EXPECT_EQ(line.substr(line.find("AN INTERVAL")), "AN INTERVAL X1 ≤ X ≤ X2  HAS BEEN FOUND|");
}

TEST(TerminalLocale, EveryOtherCodesetGetsNothingButAscii) {
    SKIP_WITHOUT_TMUX();
    // No locale at all, the C locale by either name, and a UTF-8 one set for another
    // category than the characters'.
    const std::vector<std::string> environments = {
        "",
        "export LANG=C",
        "export LC_ALL=POSIX",
        "export LC_CTYPE=C LC_MESSAGES=C.UTF-8",
    };
    for (const std::string& environment : environments) {
        const LessonRun run = runTheLesson(environment);
        EXPECT_TRUE(onlyAscii(run.output)) << environment;
        // The double-line frame in the single lines of the line-drawing set, which tmux
        // shows by their letters: l q k for the top, x for the sides, t and u for the joins.
        EXPECT_NE(run.output.find(lineDrawingOn), std::string::npos) << environment;
        EXPECT_EQ(rowOf(run.menu, 1), "l" + std::string(78, 'q') + "k") << environment;
        EXPECT_EQ(rowOf(run.menu, 3), "t" + std::string(78, 'q') + "u") << environment;
        EXPECT_EQ(rowOf(run.menu, 2).substr(0, 1), "x") << environment;
        // The field cursor is '_' at the end of the question, in the question's colours.
        EXPECT_NE(run.promptRow.find("CHOICE\x1b[34m           _"), std::string::npos) << run.promptRow;
        // The signs read as the nearest ASCII character; the lesson's frame, drawn in pixels,
        // stays a frame of ASCII lines.
        const std::string line = rowOf(run.lesson, 6);
        EXPECT_EQ(line.substr(0, 1), "|") << environment;
        EXPECT_EQ(line.substr(line.find("AN INTERVAL")), "AN INTERVAL X1 < X < X2  HAS BEEN FOUND|")
            << environment;
        EXPECT_EQ(rowOf(run.lesson, 1), "+" + std::string(78, '-') + "+") << environment;
    }
}

}  // namespace
}  // namespace programs
