// The terminal front end driven in a real terminal: a private tmux server per test, keys
// sent with send-keys and the screen read back with capture-pane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tmux_pane.h"

namespace programs {
namespace {

// The headless dump of the same script, placed where a terminal of this size shows it.
std::string headlessScreen(const std::string& keys, int top = 0, int left = 0) {
    const ProgramRun run = runProgram("tarvelin", keys);
    EXPECT_EQ(run.errors, "");
    std::string placed(std::size_t(top), '\n');
    std::istringstream lines(run.text);
    for (std::string line; std::getline(lines, line);)
        placed += std::string(std::size_t(left), ' ') + line + "\n";
    return visibleRows(placed);
}

// A shell in a tmux pane that notes the terminal's modes, waits for start(), runs the package
// menu in the terminal and notes the modes again.
class TmuxTerminal : public TmuxPane {
public:
    TmuxTerminal(int columns, int lines, const std::string& afterProgram = "")
        : TmuxPane(Script{"export TERM=xterm-256color LANG=C.UTF-8\n"
                          "stty -a > before.stty\n"
                          "printf 'BEFORE THE PROGRAM\\n'\n"
                          "while [ ! -e go ]; do sleep 0.02; done\n"
                          "sh -c 'echo $$ > program.pid; exec \"$0\" --console=terminal' " +
                              shellQuoted(programFolder() + "/tarvelin") + "\n" + afterProgram +
                              "status=$?\n"
                              "stty -a > after.stty\n"
                              "echo $status > status.txt\n"
                              "exec sleep 60\n",
                          "BEFORE THE PROGRAM"},
                   columns, lines) {}

    std::string modes() const {
        return tmux(
            "display-message -p -t pane "
            "'#{alternate_on} #{cursor_flag} #{keypad_flag} #{keypad_cursor_flag} #{insert_flag} "
            "#{wrap_flag} #{origin_flag}'");
    }
    // Keys typed before the program has taken the terminal would be echoed on the shell's screen.
    bool startAndWaitForTheMenu() const {
        start();
        return shows(headlessScreen(""));
    }
    void touch(const std::string& name) const { writeFile(folder + name, ""); }
};

TEST(TerminalInTmux, EveryScreenOfTheMenusAndChainsIsTheHeadlessOne) {
    SKIP_WITHOUT_TMUX();
    TmuxTerminal terminal(80, 25);
    terminal.start();
    struct Step {
        std::string key;
        bool chains;
    };
    // The package menu, a unit, a refused key, back to the package menu, the other unit.
    const std::vector<Step> steps = {{"", false}, {"1", true}, {"9", false}, {"3", true}, {"2", true}};
    std::string keys;
    int count = 0;
    for (const auto& [key, chains] : steps) {
        const std::string output = "output" + std::to_string(++count);
        terminal.recordOutput(output);
        terminal.type(key);
        keys += key;
        const std::string expected = headlessScreen(keys);
        terminal.shows(expected);
        EXPECT_EQ(terminal.screen(), expected) << "after the keys '" << keys << "'";
        terminal.stopRecording();
        if (!chains) continue;
        // The next program takes the screen over as it stands: the shell's screen never
        // shows in between, the alternate screen is not entered again (which clears it on
        // xterm), the screen is not cleared, and only what differs is sent: the frame both
        // screens share is not.
        const std::string sent = terminal.file(output);
        EXPECT_EQ(sent.find("\x1b[?1049l"), std::string::npos) << "after the keys '" << keys << "'";
        EXPECT_EQ(sent.find("\x1b[?1049h"), std::string::npos) << "after the keys '" << keys << "'";
        EXPECT_EQ(sent.find("\xE2\x95\x94"), std::string::npos) << "after the keys '" << keys << "': ╔ again";
        EXPECT_EQ(sent.find("\x1b[2J"), std::string::npos) << "after the keys '" << keys << "'";
        EXPECT_EQ(sent.find("\x1b[H\x1b[J"), std::string::npos) << "after the keys '" << keys << "'";
    }
}

TEST(TerminalInTmux, ARefusedKeySendsTheBellAndNothingElse) {
    SKIP_WITHOUT_TMUX();
    TmuxTerminal terminal(80, 25);
    ASSERT_TRUE(terminal.startAndWaitForTheMenu());
    terminal.type("1");
    ASSERT_TRUE(terminal.shows(headlessScreen("1")));
    // A digit outside the menu, Esc, a control key, Ctrl+S and Ctrl+Q (which would stop and
    // start the output), Alt with a digit the menu takes alone, and a function key the
    // console has no name for.
    int count = 0;
    for (const std::string key : {"9", "Escape", "C-a", "C-s", "C-q", "M-1", "S-F5"}) {
        const std::string file = "output" + std::to_string(++count);
        terminal.recordOutput(file);
        terminal.press(key);
        // Once that bell has come, a second refused key: whatever the first key sent
        // comes before the second bell.
        ASSERT_TRUE(eventually([&] { return terminal.file(file).find('\a') != std::string::npos; })) << key;
        terminal.type("9");
        ASSERT_TRUE(eventually([&] {
            const std::string sent = terminal.file(file);
            return std::count(sent.begin(), sent.end(), '\a') == 2;
        })) << key;
        EXPECT_EQ(terminal.file(file), "\a\a") << key;
        terminal.stopRecording();
    }
    // The menu still takes its keys.
    terminal.type("3");
    EXPECT_TRUE(terminal.shows(headlessScreen("13")));
}

TEST(TerminalInTmux, WithTheVisibleBellARefusedKeyFlashesTheScreenThroughAChain) {
    SKIP_WITHOUT_TMUX();
    TmuxPane pane("tarvelin", "export LANG=C.UTF-8", 80, 25, "--visible-bell");
    pane.start();
    ASSERT_TRUE(pane.showsSomewhere("R O O T S")) << pane.screen();
    pane.type("1");
    ASSERT_TRUE(pane.showsSomewhere("N E W T O N")) << pane.screen();
    pane.recordOutput("refused");
    pane.type("9");
    // xterm's flash: reverse video on, then off again.
    EXPECT_TRUE(eventually([&] { return pane.file("refused") == "\x1b[?5h\x1b[?5l"; }))
        << pane.file("refused");
}

TEST(TerminalInTmux, QuitGivesTheTerminalBackAsItWasAndSaysHowItEnded) {
    SKIP_WITHOUT_TMUX();
    TmuxTerminal terminal(80, 25);
    const std::string modesBefore = terminal.modes();
    ASSERT_TRUE(terminal.startAndWaitForTheMenu());
    terminal.type("1");
    ASSERT_TRUE(terminal.shows(headlessScreen("1")));
    EXPECT_EQ(terminal.modes().substr(0, 4), "1 0 ") << "the alternate screen, without a cursor";
    terminal.type("4");
    ASSERT_TRUE(terminal.waitForFile("status.txt"));
    EXPECT_EQ(terminal.file("status.txt"), "0\n");
    EXPECT_EQ(terminal.file("after.stty"), terminal.file("before.stty"));
    EXPECT_EQ(terminal.modes(), modesBefore);
    EXPECT_EQ(terminal.screen(), "BEFORE THE PROGRAM\nEND OF EXECUTION\n");
}

TEST(TerminalInTmux, CtrlCAndSignalsEndTheProgramWithTheTerminalRestored) {
    SKIP_WITHOUT_TMUX();
    struct Way {
        std::string name;
        std::function<void(const TmuxTerminal&)> stop;
    };
    const std::vector<Way> ways = {
        {"Ctrl+C", [](const TmuxTerminal& terminal) { terminal.press("C-c"); }},
        {"SIGTERM", [](const TmuxTerminal& terminal) { terminal.signalProgram("TERM"); }},
        {"SIGHUP", [](const TmuxTerminal& terminal) { terminal.signalProgram("HUP"); }},
    };
    for (const auto& [name, stop] : ways) {
        TmuxTerminal terminal(80, 25);
        const std::string modesBefore = terminal.modes();
        ASSERT_TRUE(terminal.startAndWaitForTheMenu()) << name;
        // Stopped in the second program of the chain, which restores what the first found.
        terminal.type("1");
        ASSERT_TRUE(terminal.shows(headlessScreen("1"))) << name;
        stop(terminal);
        ASSERT_TRUE(terminal.waitForFile("status.txt")) << name;
        EXPECT_EQ(terminal.file("status.txt"), "130\n") << name;
        EXPECT_EQ(terminal.file("after.stty"), terminal.file("before.stty")) << name;
        EXPECT_EQ(terminal.modes(), modesBefore) << name;
        EXPECT_EQ(terminal.screen(), "BEFORE THE PROGRAM\n") << name;
    }
}

TEST(TerminalInTmux, ACrashStillGivesTheTerminalBack) {
    SKIP_WITHOUT_TMUX();
    TmuxTerminal terminal(80, 25);
    const std::string modesBefore = terminal.modes();
    ASSERT_TRUE(terminal.startAndWaitForTheMenu());
    terminal.type("1");
    ASSERT_TRUE(terminal.shows(headlessScreen("1")));
    terminal.signalProgram("SEGV");
    ASSERT_TRUE(terminal.waitForFile("status.txt"));
    EXPECT_NE(terminal.file("status.txt"), "0\n");
    EXPECT_EQ(terminal.file("after.stty"), terminal.file("before.stty"));
    // Out of the alternate screen too; what a crash report prints may scroll the shell's lines.
    EXPECT_EQ(terminal.modes(), modesBefore);
}

TEST(TerminalFrontEnd, WithoutATerminalTheProgramSaysSoAndStartsNothing) {
    const std::string base = ::testing::TempDir() + "no_terminal";
    const int status = std::system(("'" + programFolder() + "/tarvelin' --console=terminal </dev/null >'" +
                                    base + ".out' 2>'" + base + ".err'")
                                       .c_str());
    EXPECT_EQ(testing_support::exitStatus(status), 2);
    EXPECT_EQ(readFile(base + ".out"), "");
    EXPECT_EQ(readFile(base + ".err"),
              "TARVELIN: --console=terminal needs a terminal on standard input and output\n");
}

TEST(TerminalInTmux, CtrlZShowsTheShellAndTheScreenComesBackOnResume) {
    SKIP_WITHOUT_TMUX();
    TmuxTerminal terminal(80, 25,
                          "stopped=$?\n"
                          "stty -a > stopped.stty\n"
                          "echo $stopped > stopped.txt\n"
                          "while [ ! -e resume ]; do sleep 0.02; done\n"
                          "fg >/dev/null\n");
    ASSERT_TRUE(terminal.startAndWaitForTheMenu());
    terminal.type("1");
    const std::string unitMenu = headlessScreen("1");
    ASSERT_TRUE(terminal.shows(unitMenu));
    terminal.press("C-z");
    ASSERT_TRUE(terminal.waitForFile("stopped.txt"));
    EXPECT_EQ(terminal.file("stopped.txt"), "148\n") << "stopped by SIGTSTP";
    EXPECT_EQ(terminal.file("stopped.stty"), terminal.file("before.stty"));
    EXPECT_EQ(terminal.screen().substr(0, 19), "BEFORE THE PROGRAM\n");
    EXPECT_EQ(terminal.modes().substr(0, 4), "0 1 ") << "the shell's screen, with its cursor";
    terminal.touch("resume");
    EXPECT_TRUE(terminal.shows(unitMenu));
    EXPECT_EQ(terminal.screen(), unitMenu);
    // Flow control is off again: Ctrl+S is a key refused, and the output goes on.
    terminal.recordOutput("refused");
    terminal.press("C-s");
    EXPECT_TRUE(eventually([&] { return terminal.file("refused") == "\a"; })) << terminal.file("refused");
    terminal.stopRecording();
    terminal.type("4");
    ASSERT_TRUE(terminal.waitForFile("status.txt"));
    EXPECT_EQ(terminal.file("status.txt"), "0\n");
    EXPECT_EQ(terminal.file("after.stty"), terminal.file("before.stty"));
}

TEST(TerminalInTmux, ALargerTerminalShowsTheScreenCentredInTheBorderColour) {
    SKIP_WITHOUT_TMUX();
    TmuxTerminal terminal(100, 31);
    terminal.start();
    const std::string expected = headlessScreen("", 3, 10);
    EXPECT_TRUE(terminal.shows(expected));
    EXPECT_EQ(terminal.screen(), expected);
    // The package menu's border is red, colour 1 of the terminal.
    const std::string row = terminal.rowWithColours(4);
    const std::string leftMargin = row.substr(0, row.find("\xE2\x95\x94"));
    EXPECT_NE(leftMargin.find("41m"), std::string::npos) << leftMargin;
}

TEST(TerminalInTmux, ASmallerTerminalShowsBothSizesUntilItIsLargeEnough) {
    SKIP_WITHOUT_TMUX();
    TmuxTerminal terminal(70, 20);
    terminal.start();
    const auto showsSizes = [&] {
        const std::string screen = terminal.screen();
        return screen.find("This terminal is 70 x 20.") != std::string::npos &&
               screen.find("The screen needs 80 x 25.") != std::string::npos;
    };
    EXPECT_TRUE(eventually(showsSizes)) << terminal.screen();
    // A key the student cannot see the answer to is refused.
    terminal.recordOutput("refused");
    terminal.type("1");
    EXPECT_TRUE(eventually([&] { return terminal.file("refused") == "\a"; })) << terminal.file("refused");
    terminal.stopRecording();
    terminal.resize(80, 25);
    EXPECT_TRUE(terminal.shows(headlessScreen("")));
    EXPECT_EQ(terminal.screen(), headlessScreen(""));
    terminal.resize(90, 27);
    EXPECT_TRUE(terminal.shows(headlessScreen("", 1, 5)));
    EXPECT_EQ(terminal.screen(), headlessScreen("", 1, 5));
}

}  // namespace
}  // namespace programs
