// Recording, replaying and the screenshot key in a real terminal: a private tmux server per
// test runs a program of the package in its terminal front end.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/key_script.h"
#include "tmux_pane.h"

namespace programs {
namespace {

using namespace std::chrono_literals;

std::string headlessScreen(const std::string& program, const std::string& keys) {
    return visibleRows(runProgram(program, keys).text);
}

// An 80 x 25 pane in UTF-8 whose program starts at once with the options given.
class TerminalPane : public TmuxPane {
public:
    TerminalPane(const std::string& program, const std::string& options)
        : TmuxPane(program, "export LANG=C.UTF-8", 80, 25, options) {
        start();
    }
};

// The keys of a homework up to its first Newton step, typed one answer at a time.
const std::vector<std::string> homeworkAnswers = {"2", "2\r", "1\r", "0\r", "-4\r", " ", " ", "Y", "3\r"};

std::string scriptOf(const std::vector<std::string>& answers) {
    std::string script;
    for (const auto& answer : answers)
        for (char c : answer)
            script += c == '\r' ? std::string("<Enter>") : c == ' ' ? "<Space>" : std::string(1, c);
    return script;
}

TEST(RecordInTheTerminal, ARecordedSessionReplaysToTheSameScreens) {
    SKIP_WITHOUT_TMUX();
    std::string typed;
    std::string lastScreen;
    {
        TerminalPane original("newton-unit", "--record=session.keys");
        ASSERT_TRUE(original.shows(headlessScreen("newton-unit", "")));
        for (const auto& answer : homeworkAnswers) {
            original.type(answer);
            typed += scriptOf({answer});
            // The graphics screens show as braille, so only the text screens are compared here.
            if (typed == "2") {
                ASSERT_TRUE(original.shows(headlessScreen("newton-unit", typed)));
            }
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(eventually([&] {
            return original.screen().find("STEP 1  APPROXIMATE ROOT IS  2.166667") != std::string::npos;
        })) << original.screen();
        lastScreen = original.screen();
        const std::string recorded = original.file("session.keys");
        EXPECT_EQ(console::keyScriptOf(console::parseKeyScript(recorded)), typed);

        // Headless, the recording leads to the same step.
        const ProgramRun headless = runProgram("newton-unit", recorded);
        EXPECT_EQ(headless.row(23).substr(0, 38), " STEP 1  APPROXIMATE ROOT IS  2.166667");
        writeFile(::testing::TempDir() + "terminal_session.keys", recorded);
    }
    // Played in the terminal, it leads to the very same picture.
    TerminalPane replayed(
        "newton-unit",
        "--keys=" + shellQuoted(::testing::TempDir() + "terminal_session.keys") + " --key-delay=0");
    EXPECT_TRUE(replayed.shows(lastScreen)) << replayed.screen();
}

TEST(RecordInTheTerminal, KeysNoQuestionTakesAreRecordedSoThatTheyPlayBack) {
    SKIP_WITHOUT_TMUX();
    // Ctrl+A and Ctrl+E at the unit's menu, then MAIN MENU, then Ctrl+A at the package menu.
    TerminalPane pane("newton-unit", "--record=session.keys");
    ASSERT_TRUE(pane.shows(headlessScreen("newton-unit", "")));
    pane.press("C-a");
    pane.press("C-e");
    ASSERT_TRUE(eventually([&] { return pane.file("session.keys") == "<Unknown><Unknown>"; }))
        << pane.file("session.keys");
    pane.type("3");
    ASSERT_TRUE(pane.shows(headlessScreen("newton-unit", "3"))) << pane.screen();
    pane.press("C-a");
    ASSERT_TRUE(eventually([&] { return pane.file("session.keys") == "<Unknown><Unknown>3<Unknown>"; }))
        << pane.file("session.keys");

    // Played again, each of them is refused with a beep as it was when typed, and the
    // session ends on the very screen the terminal shows.
    const ProgramRun replayed = runProgram("newton-unit", pane.file("session.keys"));
    EXPECT_EQ(replayed.status, 0) << replayed.errors;
    EXPECT_EQ(visibleRows(replayed.text), pane.screen());
    std::istringstream trace(replayed.trace);
    std::vector<std::string> events;
    for (std::string line; std::getline(trace, line);)
        if (line.compare(0, 6, "start ") != 0 && line.compare(0, 6, "chain ") != 0) events.push_back(line);
    EXPECT_EQ(events, (std::vector<std::string>{"key <Unknown>", "beep", "key <Unknown>", "beep", "key 3",
                                                "key <Unknown>", "beep", "wait"}))
        << replayed.trace;
}

TEST(RecordInTheTerminal, AScriptPlaysVisiblyThroughAChainAndThenTheKeyboardTakesOver) {
    SKIP_WITHOUT_TMUX();
    writeFile(::testing::TempDir() + "terminal_replay.keys", "12");
    TerminalPane pane("tarvelin", "--keys=" + shellQuoted(::testing::TempDir() + "terminal_replay.keys") +
                                      " --key-delay=1000 --record=session.keys");
    // Every screen stands long enough to be seen, the unit's menu after the chain too.
    EXPECT_TRUE(pane.shows(headlessScreen("tarvelin", ""), 900ms)) << pane.screen();
    EXPECT_TRUE(pane.shows(headlessScreen("tarvelin", "1"), 2000ms)) << pane.screen();
    const std::string degreeQuestion = headlessScreen("tarvelin", "12");
    EXPECT_TRUE(pane.shows(degreeQuestion, 2000ms)) << pane.screen();
    // The script is played: the student answers the question it leaves.
    pane.type("7");
    EXPECT_TRUE(pane.shows(headlessScreen("tarvelin", "127"))) << pane.screen();
    EXPECT_EQ(pane.file("session.keys"), "127") << "the played keys and the typed ones";
}

TEST(RecordInTheTerminal, TheScreenshotKeySavesThePictureAndNeverReachesTheProgram) {
    SKIP_WITHOUT_TMUX();
    struct Case {
        const char* what;
        std::string keys;
        std::string toTheEnd;
    };
    // The menu on the text screen, and the lesson's first piece on the graphics screen.
    const Case cases[] = {{"the menu", "", "4"}, {"the lesson", "1", "MY4"}};
    for (const Case& c : cases) {
        const ProgramRun headless = runProgram("newton-unit", c.keys);
        const std::string dump = readFile(headless.pngPath);
        TerminalPane pane("newton-unit", "--record=session.keys");
        ASSERT_TRUE(pane.shows(headlessScreen("newton-unit", "")));
        pane.type(c.keys);
        ASSERT_TRUE(eventually([&] { return pane.file("session.keys") == c.keys; })) << c.what;
        std::this_thread::sleep_for(200ms);
        const std::string before = pane.screen();
        pane.press("F12");
        ASSERT_TRUE(eventually([&] { return pane.pictures().size() == 1; })) << c.what;
        const std::string picture = pane.pictures().front();
        EXPECT_EQ(picture.substr(0, 12), "newton-unit-") << picture;
        EXPECT_EQ(picture.size(), std::string("newton-unit-20261222-010203.png").size()) << picture;
        EXPECT_TRUE(eventually([&] { return pane.file(picture) == dump; }))
            << c.what << ": as the headless dump";
        EXPECT_EQ(pane.screen(), before) << c.what;
        EXPECT_EQ(pane.file("errors.txt"), "") << c.what << ": nothing on the terminal while it is taken";

        pane.type(c.toTheEnd);
        ASSERT_TRUE(pane.ended()) << c.what;
        EXPECT_EQ(pane.file("status.txt"), "0\n") << c.what;
        EXPECT_EQ(pane.file("session.keys"), c.keys + c.toTheEnd) << c.what << ": the program never saw F12";
        EXPECT_EQ(pane.file("errors.txt"), "newton-unit: screen saved as " + picture + "\n") << c.what;
    }
}

}  // namespace
}  // namespace programs
