#include "core/hex_bytes.h"

#include "core/hex_digits.h"

namespace console {

std::string hexOfBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) appendHexByte(text, byte);
    return text;
}

HexFault bytesOfHex(std::string_view text, std::span<std::uint8_t> bytes) {
    if (text.size() != bytes.size() * 2) return HexFault::WrongLength;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return HexFault::NotHexadecimal;
        bytes[i] = std::uint8_t(high * 16 + low);
    }
    return HexFault::None;
}

}  // namespace console
