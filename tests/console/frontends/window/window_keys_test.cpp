/*
 * Checks the translation between SDL's keyboard events and the program's keys, in both directions.
 * A press either gives a key at once, announces that text input will bring the character, toggles
 * full screen or means nothing. Characters then arrive as UTF-8 text and become one key each.
 * Scripted keys go the other way, to the key code and modifiers that would type them.
 */
#include "frontends/window/window_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace console {
namespace {

// Leaves the scan code and the other fields at zero, so the cases rest on the key code and the
// modifiers.
SDL_KeyboardEvent pressOf(SDL_Keycode sdl, Uint16 modifiers = KMOD_NONE) {
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.state = SDL_PRESSED;
    event.keysym.sym = sdl;
    event.keysym.mod = modifiers;
    return event;
}

struct PressCase {
    const char* what;
    SDL_Keycode sdl;
    Uint16 modifiers;
    KeyPress expected;
};

// Expected result for a press that gives its key directly, without waiting for text input.
constexpr KeyPress keyOf(Key key) { return {KeyPressMeaning::Key, key}; }
// The key part stays at its default here and in the two below. The test compares it too, so a
// press without a key of its own must not carry one.
constexpr KeyPress textFollows{KeyPressMeaning::TextFollows, {}};
constexpr KeyPress toggle{KeyPressMeaning::ToggleFullScreen, {}};
constexpr KeyPress nothing{KeyPressMeaning::Nothing, {}};

TEST(WindowKeys, KeyPressesBecomeTheKeysOfTheOldKeyboard) {
    // The same key code can have several outcomes, chosen by the modifiers. Keypad 8 is Up, scan
    // code 72, without Num Lock and text with it. Enter is character 13 alone and the full screen
    // toggle with either Alt. Ctrl with C gives the unlisted key, but left Ctrl together with
    // right Alt is how AltGr arrives, so that letter is left to text input.
    const std::vector<PressCase> cases = {
        {"Enter", SDLK_RETURN, KMOD_NONE, keyOf(Key::plain(13))},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, keyOf(Key::plain(13))},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, keyOf(Key::plain(8))},
        {"Esc", SDLK_ESCAPE, KMOD_NONE, keyOf(Key::plain(27))},
        {"F1", SDLK_F1, KMOD_NONE, keyOf(Key::extended(59))},
        {"F5", SDLK_F5, KMOD_NONE, keyOf(Key::extended(63))},
        {"F10", SDLK_F10, KMOD_NONE, keyOf(Key::extended(68))},
        {"Up", SDLK_UP, KMOD_NONE, keyOf(Key::extended(72))},
        {"Down", SDLK_DOWN, KMOD_NONE, keyOf(Key::extended(80))},
        {"Left", SDLK_LEFT, KMOD_NONE, keyOf(Key::extended(75))},
        {"Right", SDLK_RIGHT, KMOD_NONE, keyOf(Key::extended(77))},
        {"Home", SDLK_HOME, KMOD_NONE, keyOf(Key::extended(71))},
        {"Delete", SDLK_DELETE, KMOD_NONE, keyOf(Key::extended(83))},
        {"keypad 8 without Num Lock", SDLK_KP_8, KMOD_NONE, keyOf(Key::extended(72))},
        {"keypad point without Num Lock", SDLK_KP_PERIOD, KMOD_NONE, keyOf(Key::extended(83))},
        {"keypad 8 with Num Lock", SDLK_KP_8, KMOD_NUM, textFollows},
        {"keypad minus", SDLK_KP_MINUS, KMOD_NONE, textFollows},
        {"letter", SDLK_y, KMOD_NONE, textFollows},
        {"shifted letter", SDLK_y, KMOD_LSHIFT, textFollows},
        {"digit", SDLK_4, KMOD_NONE, textFollows},
        {"space", SDLK_SPACE, KMOD_NONE, textFollows},
        {"AltGr letter", SDLK_q, KMOD_RALT | KMOD_LCTRL, textFollows},
        {"a letter of a national layout", SDLK_a + 0x85, KMOD_NONE, textFollows},
        {"F11", SDLK_F11, KMOD_NONE, toggle},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, toggle},
        {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, toggle},
        {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, nothing},
        {"Caps Lock", SDLK_CAPSLOCK, KMOD_NONE, nothing},
        {"Ctrl alone", SDLK_RCTRL, KMOD_RCTRL, nothing},
        {"Ctrl+C", SDLK_c, KMOD_LCTRL, keyOf(unlistedKey)},
        {"Print Screen", SDLK_PRINTSCREEN, KMOD_NONE, keyOf(unlistedKey)},
        {"Pause", SDLK_PAUSE, KMOD_NONE, keyOf(unlistedKey)},
        {"Menu", SDLK_APPLICATION, KMOD_NONE, keyOf(unlistedKey)},
        {"keypad 5 without Num Lock", SDLK_KP_5, KMOD_NONE, keyOf(unlistedKey)},
    };
    for (const auto& [what, sdl, modifiers, expected] : cases) {
        const KeyPress press = fromSdl(pressOf(sdl, modifiers));
        // The meaning is compared as a number, which a failure can print, and the key by its text
        // form.
        EXPECT_EQ(int(press.meaning), int(expected.meaning)) << what;
        EXPECT_EQ(press.key.text(), expected.key.text()) << what;
    }
}

// Every set takes scan codes 0..0 and one-character codes in 0..0 or from 48 up: an
// extended key with a scan code above zero is refused by all of them.
static_assert(unlistedKey.character == 0 && unlistedKey.scanCode != 0,
              "the unmatched key falls in no key set's range");

TEST(WindowKeys, TextInputBecomesOneKeyPerCharacter) {
    struct TextCase {
        const char* text;
        std::vector<Key> expected;
    };
    // The input is decoded as UTF-8 before it is looked up: the two bytes C3 A9 make one key, 130,
    // not two. A character without a code, or a broken sequence, still yields one unlisted key
    // instead of vanishing, while empty text yields none. The literal for ü is split before the
    // digit because a hexadecimal escape would otherwise take the 1 as another of its digits.
    const std::vector<TextCase> cases = {
        {"y", {Key::plain('y')}},
        {"Y", {Key::plain('Y')}},
        {" ", {Key::plain(' ')}},
        {"-.", {Key::plain('-'), Key::plain('.')}},
        {"~", {Key::plain('~')}},
        {"\xC3\xA9", {Key::plain(130)}},  // é, code 130 of code page 437
        {"\xC3\xBC"
         "1",
         {Key::plain(129), Key::plain('1')}},  // ü, then a digit
        {"\xE2\x82\xAC", {unlistedKey}},       // the euro sign has no code there
        {"\xF0\x9F\x98\x80", {unlistedKey}},   // nor has an emoji
        {"\xC3", {unlistedKey}},               // a broken sequence
        {"", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(fromSdlText(text), expected) << text;
}

TEST(WindowKeys, ScriptKeysReplayAsThePressesThatTypeThem) {
    struct ReplayCase {
        Key key;
        SDL_Keycode sdl;
        Uint16 modifiers;
    };
    // A capital replays as the key of its small letter with left Shift held, so 'A' becomes SDLK_a
    // with KMOD_LSHIFT. The special keys need no modifier.
    const std::vector<ReplayCase> cases = {
        {Key::plain('a'), SDLK_a, KMOD_NONE},     {Key::plain('A'), SDLK_a, KMOD_LSHIFT},
        {Key::plain('4'), SDLK_4, KMOD_NONE},     {Key::plain(13), SDLK_RETURN, KMOD_NONE},
        {Key::extended(68), SDLK_F10, KMOD_NONE}, {Key::extended(133), SDLK_F11, KMOD_NONE},
        {Key::extended(72), SDLK_UP, KMOD_NONE},
    };
    for (const auto& [key, sdl, modifiers] : cases) {
        const auto keysym = sdlKeysymOf(key);
        // Stops the test before the empty optional would be read below.
        ASSERT_TRUE(keysym.has_value()) << keyName(key);
        EXPECT_EQ(keysym->sym, sdl) << keyName(key);
        EXPECT_EQ(keysym->mod, modifiers) << keyName(key);
    }
    // The unlisted key stands for many different presses, so there is no single one to replay it
    // as.
    EXPECT_FALSE(sdlKeysymOf(unlistedKey).has_value());
}

}  // namespace
}  // namespace console
