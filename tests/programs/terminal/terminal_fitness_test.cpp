// Terminals the front end cannot draw in, and terminals of another size than the screen:
// refused before anything is drawn, or drawn with a margin or a message that says what to do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tmux_pane.h"

namespace programs {
namespace {

// Terminal types of the test's own: one that clears but cannot place its cursor, one that
// places its cursor but cannot clear, and one that could do both but wraps at the right
// margin at once.
const char* const ownTypes =
    "nocup|clears its screen but cannot place its cursor,\n"
    "\tcols#80, lines#25, bel=^G, clear=\\E[H\\E[2J, cr=\\r, cud1=\\n, ind=\\n,\n"
    "noclear|places its cursor but cannot clear its screen,\n"
    "\tcols#80, lines#25, bel=^G, cr=\\r, cud1=\\n, cup=\\E[%i%p1%d;%p2%dH, ind=\\n,\n"
    "wrapsatonce|places its cursor and clears but wraps at once,\n"
    "\tam, cols#80, lines#25, bel=^G, clear=\\E[H\\E[2J, cr=\\r, cud1=\\n,\n"
    "\tcup=\\E[%i%p1%d;%p2%dH, ind=\\n,\n";

TEST(TerminalTypes, ATerminalThatCannotShowTheScreenIsRefusedBeforeAnythingIsDrawn) {
    SKIP_WITHOUT_TMUX();
    const std::string types = ::testing::TempDir() + "terminal_types";
    writeFile(types + ".src", ownTypes);
    ASSERT_EQ(std::system(("tic -x -o '" + types + "' '" + types + ".src' 2>/dev/null").c_str()), 0);
    struct Case {
        std::string setting;  // what is done to TERM
        std::string refusal;
    };
    const std::string unable = " cannot move its cursor or clear its screen\n";
    const std::string scrolls = " scrolls the screen up when its last cell is written\n";
    const Case cases[] = {
        {"TERM=dumb", "the terminal type 'dumb'" + unable},
        {"TERM=nocup", "the terminal type 'nocup'" + unable},
        {"TERM=noclear", "the terminal type 'noclear'" + unable},
        {"TERM=nosuch", "the terminal type 'nosuch' is unknown\n"},
        {"TERM=ansi", "the terminal type 'ansi'" + scrolls},
        {"TERM=wrapsatonce", "the terminal type 'wrapsatonce'" + scrolls},
        {"TERM=", "TERM is not set\n"},
        {"-u TERM", "TERM is not set\n"},
    };
    for (const auto& [setting, refusal] : cases) {
        const bool unset = setting.starts_with("-u ");
        TmuxPane pane("newton-unit", "export LANG=C.UTF-8 TERMINFO='" + types + "'\n" +
                                         (unset ? "unset TERM" : "export " + setting));
        pane.recordOutput("output");
        pane.start();
        ASSERT_TRUE(pane.ended()) << setting;
        EXPECT_EQ(pane.file("status.txt"), "2\n") << setting;
        EXPECT_EQ(pane.file("errors.txt"), "NEWTON-UNIT: --console=terminal: " + refusal) << setting;
        pane.stopRecording();
        EXPECT_EQ(pane.file("output"), "") << setting << ": nothing drawn";
    }
}

TEST(TerminalSize, ATooSmallTerminalSaysHowToLeaveInLinesThatFitAndCtrlCLeaves) {
    SKIP_WITHOUT_TMUX();
    struct Case {
        int columns, lines;
        std::string screen;  // the message centred, as far as it is seen
    };
    const Case cases[] = {
        {70, 20,
         "\n\n\n\n\n\n\n" + std::string(22, ' ') + "This terminal is 70 x 20.\n" + std::string(22, ' ') +
             "The screen needs 80 x 25.\n" + std::string(19, ' ') + "Please make the terminal larger,\n" +
             std::string(22, ' ') + "or press Ctrl+C to leave.\n" + std::string(5, ' ') +
             "A key typed meanwhile beeps, or flashes with --visible-bell.\n"},
        {20, 5,
         "  This terminal is\n 20 x 5, the screen\nneeds 80 x 25: make\n it larger or press\n      "
         "Ctrl+C.\n"},
    };
    for (const auto& [columns, lines, screen] : cases) {
        TmuxPane pane("newton-unit", "export LANG=C.UTF-8", columns, lines);
        pane.start();
        EXPECT_TRUE(pane.shows(screen)) << pane.screen();
        pane.press("C-c");
        ASSERT_TRUE(pane.ended()) << columns << " x " << lines;
        EXPECT_EQ(pane.file("status.txt"), "130\n") << columns << " x " << lines;
    }
}

TEST(TerminalSize, AroundTheGraphicsScreenTheMarginIsTheGraphicsDarkAsInTheWindow) {
    SKIP_WITHOUT_TMUX();
    // The screen's row 1 is the pane's row 2, five columns in.
    TmuxPane pane("newton-unit", "export LANG=C.UTF-8", 90, 27);
    pane.start();
    ASSERT_TRUE(pane.showsSomewhere("IN FRONT OF YOUR CHOICE")) << pane.screen();
    const auto leftMargin = [&] {
        const std::string row = pane.rowWithColours(2);
        return row.substr(0, row.find_first_of("\xE2"));
    };
    // The colour display's border is red, colour 1 of the terminal.
    EXPECT_NE(leftMargin().find("41m"), std::string::npos) << leftMargin();
    pane.type("1");
    ASSERT_TRUE(pane.showsSomewhere("F(X)")) << pane.screen();
    EXPECT_NE(leftMargin().find("40m"), std::string::npos) << leftMargin();
    EXPECT_EQ(leftMargin().find("41m"), std::string::npos) << leftMargin();
}

TEST(TerminalWaiting, ASizeChangeAndASignalReachAProgramThatHasWaitedLong) {
    SKIP_WITHOUT_TMUX();
    TmuxPane pane("newton-unit", "export LANG=C.UTF-8", 80, 25);
    pane.start();
    ASSERT_TRUE(pane.showsSomewhere("IN FRONT OF YOUR CHOICE")) << pane.screen();
    const std::string screen = pane.screen();
    ASSERT_TRUE(pane.waitsForInput());
    pane.resize(82, 27);
    std::string placed;
    std::istringstream rows(screen);
    for (std::string row; std::getline(rows, row);) placed += row.empty() ? "\n" : " " + row + "\n";
    EXPECT_TRUE(pane.shows(visibleRows("\n" + placed))) << pane.screen();
    ASSERT_TRUE(pane.waitsForInput());
    pane.signalProgram("TERM");
    ASSERT_TRUE(pane.ended());
    EXPECT_EQ(pane.file("status.txt"), "130\n");
}

}  // namespace
}  // namespace programs
