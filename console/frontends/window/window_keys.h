// The one place that turns SDL's keyboard events into the console's keys.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <optional>
#include <vector>

#include "core/key.h"

namespace console {

// What a key press in the window means.
enum class KeyPressMeaning {
    Key,               // a key for the program
    ToggleFullScreen,  // F11 or Alt+Enter, kept from the program
    TextFollows,       // a printable key: its character arrives as text input
    KeyInsteadOfText,  // Alt or Super with a printable key: a key for the program, and the
                       // character that arrives as text input after it is none
    Nothing,           // a modifier or lock key on its own
};

struct KeyPress {
    KeyPressMeaning meaning = KeyPressMeaning::Nothing;
    Key key;
    bool operator==(const KeyPress&) const = default;
};

KeyPress fromSdl(const SDL_KeyboardEvent& event);

// The keys of a text input event: printable ASCII as itself, another character as its code
// page 437 code where it has one, anything else as unlistedKey.
std::vector<Key> fromSdlText(const char* utf8);

// The key press that types this key, for replaying key scripts through the window.
std::optional<SDL_Keysym> sdlKeysymOf(Key key);

}  // namespace console
