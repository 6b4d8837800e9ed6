// What the terminal front end takes from the program before: modes it can put back on the
// terminal, and notes for standard error that cannot drive the terminal.
#include <gtest/gtest.h>

#include "frontends/terminal/terminal_front_end.h"
#include "frontends/terminal/terminal_modes.h"
#include "session/handover.h"

namespace console {
namespace {

termios shellModes() {
    termios modes{};
    modes.c_iflag = ICRNL | IXON;
    modes.c_oflag = OPOST | ONLCR;
    modes.c_cflag = CS8 | CREAD;
    modes.c_lflag = ISIG | ICANON | ECHO;
    cfsetspeed(&modes, B38400);
    return modes;
}

CarriedValues carried(const std::string& modesText, const std::string& notes) {
    CarriedValues values{{"console", "terminal"}, {"terminal-modes", modesText}};
    if (!notes.empty()) values["terminal-notes"] = notes;
    return values;
}

TEST(TerminalCarried, NotesArePrintableLineByLine) {
    const auto settings =
        TerminalSettings::read(carried(terminalModesText(shellModes()),
                                       "newton-unit: screen saved as a.png\n\x1b]0;owned\x07: \x9b"
                                       "2J\n"));
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->notes, "newton-unit: screen saved as a.png\n\\x1b]0;owned\\x07: \\x9b2J\n");
}

TEST(TerminalCarried, ModesTheSystemDoesNotKnowEndTheStartAsABadHandOver) {
    termios unknown = shellModes();
    unknown.c_lflag |= 0x40000000;
    EXPECT_THROW(TerminalSettings::read(carried(terminalModesText(unknown), "")), HandoverError);
    EXPECT_THROW(TerminalSettings::read(carried("00", "")), HandoverError);
    const auto known = TerminalSettings::read(carried(terminalModesText(shellModes()), ""));
    ASSERT_TRUE(known.has_value());
    EXPECT_EQ(known->modes.c_lflag, shellModes().c_lflag);
}

// The visible bell and the size the terminal had before it was asked to grow go on along a
// chain; anything else in their place is a bad hand-over.
TEST(TerminalCarried, TheBellAndTheSizeBeforeGoOnAndNothingElseIsTaken) {
    TerminalSettings settings{shellModes(), "", {}, TerminalBell::Visible, TerminalSize{24, 80}};
    CarriedValues values;
    settings.write(values);
    const auto read = TerminalSettings::read(values);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->bell, TerminalBell::Visible);
    EXPECT_EQ(read->sizeBefore, (TerminalSize{24, 80}));
    const auto plain = TerminalSettings::read(carried(terminalModesText(shellModes()), ""));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->bell, TerminalBell::Audible);
    EXPECT_FALSE(plain->sizeBefore.has_value());
    const std::pair<const char*, const char*> refused[] = {
        {"terminal-bell", "audible"},        {"terminal-bell", ""},
        {"terminal-size-before", "24x80"},   {"terminal-size-before", "24 "},
        {"terminal-size-before", "0 80"},    {"terminal-size-before", "-24 80"},
        {"terminal-size-before", "24 80 1"},
    };
    for (const auto& [name, value] : refused) {
        CarriedValues wrong = carried(terminalModesText(shellModes()), "");
        wrong[name] = value;
        EXPECT_THROW(TerminalSettings::read(wrong), HandoverError) << name << " '" << value << "'";
    }
}

}  // namespace
}  // namespace console
