// The one place where the terminal library's keys become the console's keys.
#pragma once

#include <cstdint>

#include "key.h"

namespace console {

// A key the console has no name for. Its scan code belongs to no key of the keyboard, so
// every key set refuses it and the student hears the beep.
constexpr Key unlistedKey = Key::extended(255);

enum class TerminalInput : std::uint8_t { Character, KeyCode };

// The key for a character or a key code as the terminal library reads them.
Key keyOfTerminalInput(TerminalInput kind, std::uint32_t value);

}  // namespace console
