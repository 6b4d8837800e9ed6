#include "core/percent_text.h"

#include "core/hex_digits.h"

namespace console {

std::string percentEncoded(std::string_view value) {
    std::string text;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte < 127 && byte != '%') {
            text += c;
        } else {
            text += '%';
            appendHexByte(text, byte);
        }
    }
    return text;
}

PercentDecoded percentDecoded(std::string_view text) {
    PercentDecoded decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.value += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            decoded.fault = PercentFault::EndsInsideEscape;
            return decoded;
        }
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            decoded.fault = PercentFault::BadEscape;
            return decoded;
        }
        decoded.value += char(high * 16 + low);
        i += 2;
    }
    return decoded;
}

}  // namespace console
