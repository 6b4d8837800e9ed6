#include "frontends/window/window_keys.h"

#include <array>
#include <string_view>

#include "core/cp437.h"
#include "core/utf8.h"

namespace console {

namespace {

struct NamedSdlKey {
    SDL_Keycode sdl;
    Key key;
};

constexpr std::array namedKeys{
    NamedSdlKey{SDLK_RETURN, keys::enter},
    NamedSdlKey{SDLK_KP_ENTER, keys::enter},
    NamedSdlKey{SDLK_BACKSPACE, keys::backspace},
    NamedSdlKey{SDLK_ESCAPE, keys::escape},
    NamedSdlKey{SDLK_TAB, keys::tab},
    NamedSdlKey{SDLK_F1, keys::functionKey(1)},
    NamedSdlKey{SDLK_F2, keys::functionKey(2)},
    NamedSdlKey{SDLK_F3, keys::functionKey(3)},
    NamedSdlKey{SDLK_F4, keys::functionKey(4)},
    NamedSdlKey{SDLK_F5, keys::functionKey(5)},
    NamedSdlKey{SDLK_F6, keys::functionKey(6)},
    NamedSdlKey{SDLK_F7, keys::functionKey(7)},
    NamedSdlKey{SDLK_F8, keys::functionKey(8)},
    NamedSdlKey{SDLK_F9, keys::functionKey(9)},
    NamedSdlKey{SDLK_F10, keys::functionKey(10)},
    NamedSdlKey{SDLK_F12, keys::functionKey(12)},
    NamedSdlKey{SDLK_UP, keys::up},
    NamedSdlKey{SDLK_DOWN, keys::down},
    NamedSdlKey{SDLK_LEFT, keys::left},
    NamedSdlKey{SDLK_RIGHT, keys::right},
    NamedSdlKey{SDLK_HOME, keys::home},
    NamedSdlKey{SDLK_END, keys::end},
    NamedSdlKey{SDLK_PAGEUP, keys::pageUp},
    NamedSdlKey{SDLK_PAGEDOWN, keys::pageDown},
    NamedSdlKey{SDLK_INSERT, keys::insert},
    NamedSdlKey{SDLK_DELETE, keys::del},
};

// Without Num Lock the keypad is a second cursor pad.
constexpr std::array keypadCursorKeys{
    NamedSdlKey{SDLK_KP_8, keys::up},     NamedSdlKey{SDLK_KP_2, keys::down},
    NamedSdlKey{SDLK_KP_4, keys::left},   NamedSdlKey{SDLK_KP_6, keys::right},
    NamedSdlKey{SDLK_KP_7, keys::home},   NamedSdlKey{SDLK_KP_1, keys::end},
    NamedSdlKey{SDLK_KP_9, keys::pageUp}, NamedSdlKey{SDLK_KP_3, keys::pageDown},
    NamedSdlKey{SDLK_KP_0, keys::insert}, NamedSdlKey{SDLK_KP_PERIOD, keys::del},
    NamedSdlKey{SDLK_KP_5, unlistedKey},
};

constexpr std::array modifierKeys{
    SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL,    SDLK_LALT,         SDLK_RALT,
    SDLK_LGUI,   SDLK_RGUI,   SDLK_MODE,  SDLK_CAPSLOCK, SDLK_NUMLOCKCLEAR, SDLK_SCROLLLOCK,
};

// Keypad keys that type their character whatever Num Lock says.
constexpr std::array keypadTextKeys{
    SDLK_KP_DIVIDE, SDLK_KP_MULTIPLY, SDLK_KP_MINUS, SDLK_KP_PLUS, SDLK_KP_EQUALS,
};

template <class Table>
std::optional<Key> keyIn(const Table& table, SDL_Keycode sdl) {
    for (const auto& named : table)
        if (named.sdl == sdl) return named.key;
    return std::nullopt;
}

template <class List>
bool isIn(const List& list, SDL_Keycode sdl) {
    for (const auto& item : list)
        if (item == sdl) return true;
    return false;
}

bool isKeypadDigitOrPoint(SDL_Keycode sdl) {
    return (sdl >= SDLK_KP_1 && sdl <= SDLK_KP_0) || sdl == SDLK_KP_PERIOD;
}

// Keys whose keycode is the character they type: SDL gives them as text input as well.
bool typesText(SDL_Keycode sdl) {
    return (sdl >= 32 && sdl < 127) || (sdl >= 128 && (sdl & SDLK_SCANCODE_MASK) == 0) ||
           isIn(keypadTextKeys, sdl);
}

Key keyOfCodePoint(char32_t point) {
    if (point >= 32 && point < 127) return Key::plain(std::uint8_t(point));
    for (int code = 128; code < 256; ++code)
        if (unicodeOf(std::uint8_t(code)) == point) return Key::plain(std::uint8_t(code));
    return unlistedKey;
}

}  // namespace

KeyPress fromSdl(const SDL_KeyboardEvent& event) {
    const SDL_Keycode sdl = event.keysym.sym;
    const Uint16 modifiers = event.keysym.mod;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    // AltGr arrives as Mode or as right Alt, often with Ctrl; with it keys type characters.
    const bool altGr = (modifiers & (KMOD_MODE | KMOD_RALT)) != 0;
    const bool control = (modifiers & KMOD_CTRL) != 0 && !altGr;
    // The old keyboard's programs took no Alt or Super combination, but the X input method types
    // the plain character for one; the key is refused instead, as the terminal refuses it.
    const bool combination = (alt && !altGr) || (modifiers & KMOD_GUI) != 0;

    if (sdl == SDLK_F11 || ((sdl == SDLK_RETURN || sdl == SDLK_KP_ENTER) && alt))
        return {KeyPressMeaning::ToggleFullScreen, {}};
    if (const auto key = keyIn(namedKeys, sdl)) return {KeyPressMeaning::Key, *key};
    if (isIn(modifierKeys, sdl)) return {KeyPressMeaning::Nothing, {}};
    if (combination && (typesText(sdl) || isKeypadDigitOrPoint(sdl)))
        return {KeyPressMeaning::KeyInsteadOfText, unlistedKey};
    if (isKeypadDigitOrPoint(sdl)) {
        if ((modifiers & KMOD_NUM) == 0) return {KeyPressMeaning::Key, *keyIn(keypadCursorKeys, sdl)};
        return {KeyPressMeaning::TextFollows, {}};
    }
    // Ctrl with a letter types no text in SDL, so the press itself is the key.
    if (typesText(sdl) && !control) return {KeyPressMeaning::TextFollows, {}};
    return {KeyPressMeaning::Key, unlistedKey};
}

std::vector<Key> fromSdlText(const char* utf8) {
    std::vector<Key> keys;
    const std::string_view text(utf8);
    for (std::size_t at = 0; at < text.size();) keys.push_back(keyOfCodePoint(nextCharacter(text, at)));
    return keys;
}

std::optional<SDL_Keysym> sdlKeysymOf(Key key) {
    SDL_Keysym keysym{};
    if (!key.isExtended() && key.character >= 32 && key.character < 127) {
        const bool capital = key.character >= 'A' && key.character <= 'Z';
        keysym.sym = capital ? SDL_Keycode(key.character - 'A' + 'a') : SDL_Keycode(key.character);
        keysym.mod = capital ? KMOD_LSHIFT : KMOD_NONE;
        keysym.scancode = SDL_GetScancodeFromKey(keysym.sym);
        return keysym;
    }
    if (key == keys::functionKey(11)) keysym.sym = SDLK_F11;
    for (const auto& named : namedKeys)
        if (named.key == key) {
            keysym.sym = named.sdl;
            break;
        }
    if (keysym.sym == 0) return std::nullopt;
    keysym.scancode = SDL_GetScancodeFromKey(keysym.sym);
    return keysym;
}

}  // namespace console
