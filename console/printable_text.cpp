#include "printable_text.h"

namespace console {

std::string printableText(std::string_view text) {
    static const char* const hexDigits = "0123456789abcdef";
    std::string shown;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && byte != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += hexDigits[byte >> 4];
            shown += hexDigits[byte & 15];
        }
    }
    return shown;
}

}  // namespace console
