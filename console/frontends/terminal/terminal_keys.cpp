#include "frontends/terminal/terminal_keys.h"

#include "frontends/terminal/terminal_curses.h"

namespace console {

namespace {

constexpr std::uint32_t deleteCharacter = 127;

Key keyOfCharacter(std::uint32_t character) {
    switch (character) {
        case keys::enter.character:
        case '\n':
            return keys::enter;
        // Terminals send either code for the Backspace key.
        case keys::backspace.character:
        case deleteCharacter:
            return keys::backspace;
        case keys::escape.character:
            return keys::escape;
        case keys::tab.character:
            return keys::tab;
        default:
            break;
    }
    if (character >= 32 && character <= 126) return Key::plain(std::uint8_t(character));
    return unlistedKey;
}

Key keyOfCode(std::uint32_t code) {
    if (code >= std::uint32_t(KEY_F(1)) && code <= std::uint32_t(KEY_F(12)))
        return keys::functionKey(int(code - std::uint32_t(KEY_F(1))) + 1);
    switch (code) {
        case KEY_ENTER:
            return keys::enter;
        case KEY_BACKSPACE:
            return keys::backspace;
        case KEY_UP:
            return keys::up;
        case KEY_DOWN:
            return keys::down;
        case KEY_LEFT:
            return keys::left;
        case KEY_RIGHT:
            return keys::right;
        case KEY_HOME:
            return keys::home;
        case KEY_END:
            return keys::end;
        case KEY_PPAGE:
            return keys::pageUp;
        case KEY_NPAGE:
            return keys::pageDown;
        case KEY_IC:
            return keys::insert;
        case KEY_DC:
            return keys::del;
        default:
            return unlistedKey;
    }
}

}  // namespace

Key keyOfTerminalInput(TerminalInput kind, std::uint32_t value) {
    return kind == TerminalInput::Character ? keyOfCharacter(value) : keyOfCode(value);
}

}  // namespace console
