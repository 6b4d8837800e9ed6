/*
 * Checks the translation of terminal input into the keys the programs understand. Each row goes
 * through one helper, which hands the kind of input and its value to the translation and compares
 * the resulting key. Input without a counterpart must come back as one common key instead of being
 * mistaken for a listed one.
 */
#include "frontends/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontends/terminal/terminal_curses.h"

namespace console {
namespace {

// The value has a meaning only together with its kind: a character's code, or a curses key code.
struct Case {
    TerminalInput kind;
    std::uint32_t value;
    Key expected;
};

// The key is looked up a second time for the message, so a failure names the key that came out.
void expectKeys(const std::vector<Case>& cases) {
    for (const auto& [kind, value, expected] : cases)
        EXPECT_EQ(keyOfTerminalInput(kind, value), expected)
            << (kind == TerminalInput::Character ? "character " : "key code ") << value << " gave "
            << keyName(keyOfTerminalInput(kind, value));
}

constexpr auto character = TerminalInput::Character;
constexpr auto code = TerminalInput::KeyCode;

// Carriage return and line feed both count as Enter, whichever of them the terminal delivers.
TEST(TerminalKeys, CharactersArriveAsTheKeysTheProgramsKnow) {
    expectKeys({
        {character, '1', Key::plain('1')},
        {character, ' ', keys::space},
        {character, '~', Key::plain('~')},
        {character, 'm', Key::plain('m')},
        {character, '\r', keys::enter},
        {character, '\n', keys::enter},
        {character, 27, keys::escape},
        {character, '\t', keys::tab},
    });
}

TEST(TerminalKeys, BackspaceArrivesAsEightWhicheverCodeTheTerminalSends) {
    expectKeys({
        {character, 8, keys::backspace},
        {character, 127, keys::backspace},
        {code, KEY_BACKSPACE, keys::backspace},
    });
}

// F1 to F10 run on from 59 to 68, but F11 and F12 jump to 133 and 134, so a single offset from the
// function key number cannot serve all twelve.
TEST(TerminalKeys, FunctionAndCursorKeysArriveAsTheirScanCodes) {
    expectKeys({
        {code, std::uint32_t(KEY_F(1)), Key::extended(59)},
        {code, std::uint32_t(KEY_F(10)), Key::extended(68)},
        {code, std::uint32_t(KEY_F(11)), Key::extended(133)},
        {code, std::uint32_t(KEY_F(12)), Key::extended(134)},
        {code, KEY_UP, Key::extended(72)},
        {code, KEY_DOWN, Key::extended(80)},
        {code, KEY_LEFT, Key::extended(75)},
        {code, KEY_RIGHT, Key::extended(77)},
        {code, KEY_HOME, Key::extended(71)},
        {code, KEY_END, Key::extended(79)},
        {code, KEY_PPAGE, Key::extended(73)},
        {code, KEY_NPAGE, Key::extended(81)},
        {code, KEY_IC, Key::extended(82)},
        {code, KEY_DC, Key::extended(83)},
        {code, KEY_ENTER, keys::enter},
    });
}

// F13 guards the end of the function keys: carrying on from F12 would give it 135.
TEST(TerminalKeys, AnyOtherKeyArrivesAsTheUnlistedKey) {
    expectKeys({
        {character, 0, unlistedKey},  // Ctrl+Space
        {character, 1, unlistedKey},  // Ctrl+A
        {character, 31, unlistedKey},
        {character, 0xE9, unlistedKey},  // a letter with an accent
        {character, 0x263B, unlistedKey},
        {code, std::uint32_t(KEY_F(13)), unlistedKey},
        {code, KEY_BTAB, unlistedKey},
        {code, KEY_MOUSE, unlistedKey},
    });
}

// The key sets take a zero code or a zero scan code for some of their questions, so a key
// that must be refused may carry neither: it is a zero character and a scan code above zero.
static_assert(unlistedKey.character == 0 && unlistedKey.scanCode != 0,
              "the unlisted key carries no zero code");

}  // namespace
}  // namespace console
