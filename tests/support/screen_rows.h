// Screen rows as tests write them out in full.
#pragma once

#include <algorithm>
#include <string>

namespace testing_support {

// A text as the 80 columns of a row show it: cut at column 80, blanks after it.
inline std::string padded(const std::string& text) {
    return text.substr(0, 80) + std::string(80 - std::min<std::size_t>(text.size(), 80), ' ');
}

}  // namespace testing_support
