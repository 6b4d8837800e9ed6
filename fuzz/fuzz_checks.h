// What every fuzz target asks of a refusal: the one error type, with a message that names
// its source. Anything else stops the run as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void finding(const char* what, std::string_view detail) {
    std::fprintf(stderr, "fuzz finding: %s: %.*s\n", what, int(detail.size()), detail.data());
    std::abort();
}

// A clear message starts with the name of what was read, says something after it, and is
// printable text: raw bytes of the input would garble the terminal it is shown on.
inline void requireClearMessage(std::string_view message, std::string_view source) {
    if (message.substr(0, source.size()) != source || message.size() <= source.size())
        finding("refusal without a clear message", message);
    for (char c : message)
        if (c < 32 || c > 126) finding("refusal message with a raw byte in it", message);
}

}  // namespace fuzz
