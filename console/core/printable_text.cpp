#include "core/printable_text.h"

#include "core/hex_digits.h"

namespace console {

std::string printableText(std::string_view text) {
    std::string shown;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && byte != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            appendHexByte(shown, byte);
        }
    }
    return shown;
}

}  // namespace console
