/*
 * Writes a termios record as text, two lowercase hex digits for each byte in memory order, and
 * reads it back. Text of another length or with any other character, capitals included, gives
 * nothing.
 */
#include "terminal_modes.h"

#include <cstring>

namespace console {

namespace {

const char hexDigits[] = "0123456789abcdef";

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

}  // namespace

// The programs of a chain are built together, so the record's bytes mean the same to each.
std::string terminalModesText(const termios& modes) {
    unsigned char bytes[sizeof modes];
    std::memcpy(bytes, &modes, sizeof modes);
    std::string text;
    for (const unsigned char byte : bytes) {
        text += hexDigits[byte >> 4];
        text += hexDigits[byte & 0x0F];
    }
    return text;
}

std::optional<termios> terminalModesOfText(const std::string& text) {
    unsigned char bytes[sizeof(termios)];
    // Checked first, so that both digit reads in the loop stay inside the text.
    if (text.size() != 2 * sizeof bytes) return std::nullopt;
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        const int high = hexValue(text[2 * i]), low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The high digit comes first: "1f" gives 1 << 4 | 15, which is 31.
        bytes[i] = static_cast<unsigned char>(high << 4 | low);
    }
    termios modes;
    std::memcpy(&modes, bytes, sizeof modes);
    return modes;
}

}  // namespace console
