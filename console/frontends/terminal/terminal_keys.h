// The one place where the terminal library's keys become the console's keys.
#pragma once

#include <cstdint>

#include "core/key.h"

namespace console {

enum class TerminalInput : std::uint8_t { Character, KeyCode };

// The key for a character or a key code as the terminal library reads them.
Key keyOfTerminalInput(TerminalInput kind, std::uint32_t value);

}  // namespace console
