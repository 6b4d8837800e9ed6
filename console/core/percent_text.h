// Any text as one word of printable ASCII, and back: each blank, control character, byte
// beyond ASCII and percent sign becomes % and two small-letter hexadecimal digits. The
// hand-over carries the front end's values so, one to a line.
#pragma once

#include <string>
#include <string_view>

namespace console {

std::string percentEncoded(std::string_view value);

enum class PercentFault {
    None,
    EndsInsideEscape,  // a % without two characters after it
    BadEscape,         // a % followed by what is not two small-letter hexadecimal digits
};

struct PercentDecoded {
    std::string value;  // what was decoded before a fault, if there was one
    PercentFault fault = PercentFault::None;
};

PercentDecoded percentDecoded(std::string_view text);

}  // namespace console
