// A run of bytes as text, two small-letter hexadecimal digits a byte, and back: how the
// hand-over carries the screen's cells and pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace console {

std::string hexOfBytes(std::span<const std::uint8_t> bytes);

enum class HexFault { None, WrongLength, NotHexadecimal };

// Fills `bytes` from a text of exactly two digits for each. A text of another length, or with
// any character other than 0-9 and a-f, leaves them partly filled and names the fault.
HexFault bytesOfHex(std::string_view text, std::span<std::uint8_t> bytes);

}  // namespace console
