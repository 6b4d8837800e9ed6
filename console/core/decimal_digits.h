// Whole numbers written in decimal digits alone, as key names, the hand-over and the
// command line write them.
#pragma once

#include <cassert>
#include <cstddef>
#include <optional>
#include <string_view>

namespace console {

// The value of a text of one to `longest` decimal digits and nothing else (no sign, no
// blank); nothing for any other text.
constexpr std::optional<int> decimalValue(std::string_view text, std::size_t longest) {
    // Nine digits always fit in an int.
    assert(longest <= 9);
    if (text.empty() || text.size() > longest) return std::nullopt;
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

}  // namespace console
