// Recording, replaying and the screenshot key in a real terminal: a private tmux server per
// test runs a program of the package in its terminal front end.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/key_script.h"
#include "tmux_pane.h"

namespace programs {
namespace {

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
            // Each answer is read before the next is typed, as a person types them.
            ASSERT_TRUE(eventually([&] {
                return console::keyScriptOf(console::parseKeyScript(original.file("session.keys"))) == typed;
            })) << typed;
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
    // Ctrl+A, Ctrl+S and Ctrl+Q (no longer the terminal's own, which would stop and start
    // its output) at the unit's menu, then MAIN MENU, then Ctrl+E at the package menu.
    TerminalPane pane("newton-unit", "--record=session.keys");
    ASSERT_TRUE(pane.shows(headlessScreen("newton-unit", ""))) << pane.screen();
    pane.press("C-a");
    pane.press("C-s");
    pane.press("C-q");
    ASSERT_TRUE(eventually([&] { return pane.file("session.keys") == "<Unknown><Unknown><Unknown>"; }))
        << pane.file("session.keys");
    pane.type("3");
    ASSERT_TRUE(pane.shows(headlessScreen("newton-unit", "3"))) << pane.screen();
    pane.press("C-e");
    ASSERT_TRUE(eventually([&] {
        return pane.file("session.keys") == "<Unknown><Unknown><Unknown>3<Unknown>";
    })) << pane.file("session.keys");

    // Played again, each of them is refused with a beep as it was when typed, and the
    // session ends on the very screen the terminal shows.
    const ProgramRun replayed = runProgram("newton-unit", pane.file("session.keys"));
    EXPECT_EQ(replayed.status, 0) << replayed.errors;
    EXPECT_EQ(visibleRows(replayed.text), pane.screen());
    std::istringstream trace(replayed.trace);
    std::vector<std::string> events;
    for (std::string line; std::getline(trace, line);)
        if (line.compare(0, 6, "start ") != 0 && line.compare(0, 6, "chain ") != 0) events.push_back(line);
    EXPECT_EQ(events,
              (std::vector<std::string>{"key <Unknown>", "beep", "key <Unknown>", "beep", "key <Unknown>",
                                        "beep", "key 3", "key <Unknown>", "beep", "wait"}))
        << replayed.trace;
}

TEST(RecordInTheTerminal, EveryByteBeyondAsciiIsAKeyRefusedAndRecorded) {
    SKIP_WITHOUT_TMUX();
    struct Case {
        std::string environment;
        std::string bytes;     // as tmux send-keys -H takes them
        std::string recorded;  // one <Unknown> for each key
    };
    const std::vector<Case> cases = {
        // In UTF-8 a character of several bytes is one key, and so is a byte that begins none.
        {"export LANG=C.UTF-8", "c3 a9", "<Unknown>"},        // é
        {"export LANG=C.UTF-8", "c3 9f", "<Unknown>"},        // ß
        {"export LANG=C.UTF-8", "f0 9f 98 80", "<Unknown>"},  // an emoji
        {"export LANG=C.UTF-8", "ff", "<Unknown>"},
        {"export LANG=C.UTF-8", "c3 39", "<Unknown>9"},  // a character cut short, then a digit
        // Anywhere else each byte is one.
        {"export LANG=C", "e9", "<Unknown>"},
        {"export LANG=C", "c3 9f", "<Unknown><Unknown>"},
        {"", "ff", "<Unknown>"},
    };
    for (const auto& [environment, bytes, recorded] : cases) {
        TmuxPane pane("newton-unit", environment, 80, 25, "--record=session.keys");
        pane.start();
        ASSERT_TRUE(pane.showsSomewhere("IN FRONT OF YOUR CHOICE")) << environment << "\n" << pane.screen();
        pane.recordOutput("output");
        pane.tmux("send-keys -t pane -H " + bytes);
        EXPECT_TRUE(eventually([&] { return pane.file("session.keys") == recorded; }))
            << environment << ", " << bytes << ": " << pane.file("session.keys");
        const auto bells = [&] {
            const std::string sent = pane.file("output");
            return std::count(sent.begin(), sent.end(), '\a');
        };
        const auto keys = console::parseKeyScript(recorded).size();
        EXPECT_TRUE(eventually([&] { return bells() == std::ptrdiff_t(keys); }))
            << environment << ", " << bytes << ": " << bells() << " bells";
    }
}

// Whether the texts come one after the other in what the terminal was sent.
bool inOrder(const std::string& sent, const std::vector<std::string>& texts) {
    std::size_t at = 0;
    for (const std::string& text : texts) {
        at = sent.find(text, at);
        if (at == std::string::npos) return false;
    }
    return true;
}

TEST(RecordInTheTerminal, AScriptPlaysVisiblyThroughAChainAndThenTheKeyboardTakesOver) {
    SKIP_WITHOUT_TMUX();
    writeFile(::testing::TempDir() + "terminal_replay.keys", "12");
    TmuxPane pane("tarvelin", "export LANG=C.UTF-8", 80, 25,
                  "--keys=" + shellQuoted(::testing::TempDir() + "terminal_replay.keys") +
                      " --key-delay=0 --record=session.keys");
    pane.recordOutput("output");
    pane.start();
    const std::string degreeQuestion = headlessScreen("tarvelin", "12");
    EXPECT_TRUE(pane.shows(degreeQuestion)) << pane.screen();
    // Each screen was drawn before the key that answers it was played, the unit's menu after
    // the chain too. How long each stands is the replay's delay.
    EXPECT_TRUE(inOrder(pane.file("output"), {"R O O T S", "N E W T O N", "DEGREE OF YOUR POLYNOMIAL"}));
    // The script is played: the student answers the question it leaves.
    pane.type("7");
    EXPECT_TRUE(pane.shows(headlessScreen("tarvelin", "127"))) << pane.screen();
    EXPECT_EQ(pane.file("session.keys"), "127") << "the played keys and the typed ones";
}

TEST(RecordInTheTerminal, AScriptWaitsWhileTheTerminalIsTooSmallForTheScreen) {
    SKIP_WITHOUT_TMUX();
    writeFile(::testing::TempDir() + "terminal_hidden.keys", "1");
    TmuxPane pane("tarvelin", "export LANG=C.UTF-8", 70, 20,
                  "--keys=" + shellQuoted(::testing::TempDir() + "terminal_hidden.keys") + " --key-delay=0");
    pane.recordOutput("output");
    pane.start();
    ASSERT_TRUE(pane.showsSomewhere("This terminal is 70 x 20.")) << pane.screen();
    // Paused, or, had the key been played unseen, waiting in the unit for the next.
    ASSERT_TRUE(pane.sleepsIn({"poll", "sleep"}));
    pane.resize(80, 25);
    EXPECT_TRUE(pane.shows(headlessScreen("tarvelin", "1"))) << pane.screen();
    // The package menu was shown once the terminal was large enough, and only then was the
    // key that leaves it played.
    EXPECT_TRUE(inOrder(pane.file("output"), {"This terminal is 70 x 20.", "R O O T S", "N E W T O N"}));
}

TEST(RecordInTheTerminal, TheScreenshotKeySavesThePictureAndNeverReachesTheProgram) {
    SKIP_WITHOUT_TMUX();
    struct Case {
        const char* what;
        std::string keys;
        std::string question;
        std::string toTheEnd;
    };
    // The menu on the text screen, and the lesson's first piece on the graphics screen.
    const Case cases[] = {{"the menu", "", "IN FRONT OF YOUR CHOICE", "4"},
                          {"the lesson", "1", "PRESS 'SPACE BAR' TO CONTINUE", "MY4"}};
    for (const Case& c : cases) {
        const std::string dump = headlessPicture("newton-unit", c.keys);
        ASSERT_NE(dump, "") << c.what;
        TerminalPane pane("newton-unit", "--record=session.keys");
        ASSERT_TRUE(pane.shows(headlessScreen("newton-unit", "")));
        pane.type(c.keys);
        ASSERT_TRUE(eventually([&] { return pane.file("session.keys") == c.keys; })) << c.what;
        // The question at the bottom is drawn last.
        ASSERT_TRUE(pane.showsSomewhere(c.question)) << c.what;
        const std::string before = pane.screen();
        pane.press("F12");
        ASSERT_TRUE(eventually([&] { return pane.pictures().size() == 1; })) << c.what;
        const std::string picture = pane.pictures().front();
        EXPECT_EQ(picture.substr(0, 12), "newton-unit-") << picture;
        EXPECT_EQ(picture.size(), std::string("newton-unit-20261222-010203.png").size()) << picture;
        EXPECT_TRUE(eventually([&] { return pane.file(picture) == dump; }))
            << c.what << ": as the headless 4:3 picture";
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
