/*
 * Carries a terminal's modes through their text form and back. A sample set of modes is turned
 * into text, read again and compared byte for byte, and then damaged texts and damaged modes are
 * given to the reader. Writing accepts whatever the structure holds; the judgement falls to the
 * reader, which answers with an empty optional for a text or a mode it does not take.
 */
#include "frontends/terminal/terminal_modes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace console {
namespace {

// The modes of a terminal as a shell leaves them, over a pattern of bytes that shows in any
// padding between the fields.
termios sampleModes() {
    termios modes;
    unsigned char bytes[sizeof modes];
    // Since 37 is odd, the values do not repeat within 256 bytes: they run 11, 48, 85 and so on.
    // Two bytes swapped or one dropped on the way would therefore show.
    for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    std::memcpy(&modes, bytes, sizeof modes);
    // The flag words and the line discipline need valid values, because the reader refuses unknown
    // ones. The control characters in c_cc keep the pattern.
    modes.c_iflag = ICRNL | IXON | IUTF8;
    modes.c_oflag = OPOST | ONLCR;
    modes.c_cflag = CS8 | CREAD | B38400;
    modes.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE | IEXTEN;
    modes.c_line = 0;
    // The speeds come after c_cflag, since on Linux they are also kept in bits of that word and
    // assigning it later would overwrite them.
    cfsetispeed(&modes, B38400);
    cfsetospeed(&modes, B38400);
    return modes;
}

TEST(TerminalModes, TheTextGivesBackEveryByteOfTheModes) {
    const termios sent = sampleModes();
    const auto received = terminalModesOfText(terminalModesText(sent));
    ASSERT_TRUE(received.has_value());
    // The comparison covers padding as well as fields, so the text has to carry the whole object.
    EXPECT_EQ(std::memcmp(&*received, &sent, sizeof sent), 0);
}

TEST(TerminalModes, AnythingButSuchATextIsRefused) {
    const std::string good = terminalModesText(sampleModes());
    std::string badDigit = good;
    // The letter g is the first one past the hexadecimal digits, while the length stays right.
    badDigit[5] = 'g';
    std::string capital = good;
    // The pattern must yield at least one digit from a to f, or replace would throw on the
    // position not found.
    capital.replace(capital.find_first_of("abcdef"), 1, "A");
    // The cases are an empty text, one character too few, one too many, a wrong digit, a capital
    // digit and blanks of the right length.
    const std::vector<std::string> cases = {"",       good.substr(1), good + "0",
                                            badDigit, capital,        std::string(good.size(), ' ')};
    for (const auto& text : cases) EXPECT_FALSE(terminalModesOfText(text).has_value()) << text;
}

TEST(TerminalModes, OnlyKnownFlagsSpeedsAndLineDisciplinesAreTaken) {
    struct Case {
        const char* what;
        void (*change)(termios&);
        bool taken;
    };
    const Case cases[] = {
        {"raw, as a program leaves them", [](termios& modes) { cfmakeraw(&modes); }, true},
        {"9600 baud", [](termios& modes) { cfsetspeed(&modes, B9600); }, true},
        {"an input flag no terminal has", [](termios& modes) { modes.c_iflag |= 0x40000000; }, false},
        {"an output flag no terminal has", [](termios& modes) { modes.c_oflag |= 0x40000000; }, false},
        {"a control flag no terminal has", [](termios& modes) { modes.c_cflag |= 0x00200000; }, false},
        {"a local flag no terminal has", [](termios& modes) { modes.c_lflag |= 0x40000000; }, false},
        {"a speed of the control flags that has no name",
         [](termios& modes) { modes.c_cflag = (modes.c_cflag & ~CBAUD) | CBAUDEX; }, false},
        {"an unknown line discipline", [](termios& modes) { modes.c_line = 200; }, false},
        // The kernel numbers its line disciplines 0 to 29.
        {"the last line discipline", [](termios& modes) { modes.c_line = 29; }, true},
        {"one past the last line discipline", [](termios& modes) { modes.c_line = 30; }, false},
#ifdef _HAVE_STRUCT_TERMIOS_C_ISPEED
        {"an unknown input speed", [](termios& modes) { modes.c_ispeed = 12345; }, false},
#endif
#ifdef _HAVE_STRUCT_TERMIOS_C_OSPEED
        {"an unknown output speed", [](termios& modes) { modes.c_ospeed = 0x7fffffff; }, false},
#endif
    };
    for (const Case& c : cases) {
        // Each case starts from fresh valid modes, so a refusal can come from its own change
        // alone.
        termios modes = sampleModes();
        c.change(modes);
        EXPECT_EQ(terminalModesOfText(terminalModesText(modes)).has_value(), c.taken) << c.what;
    }
}

}  // namespace
}  // namespace console
