#include "session/deferred_failures.h"

#include <algorithm>
#include <string_view>

#include "core/printable_text.h"

namespace console {

namespace {

const char* const failuresSetting = "deferred-failures";

// The lines the programs write are printable already, with escapes of their own that must not
// be escaped twice; any other is made printable as outside text.
std::string printableLine(std::string_view line) {
    for (const char c : line)
        if (c < ' ' || c > '~') return printableText(line);
    return std::string(line);
}

}  // namespace

DeferredFailures DeferredFailures::read(const CarriedValues& values) {
    DeferredFailures failures;
    const std::string carried = carriedText(values, failuresSetting).value_or("");
    for (std::size_t start = 0; start < carried.size();) {
        const auto end = std::min(carried.find('\n', start), carried.size());
        if (end > start) failures.add(printableLine(std::string_view(carried).substr(start, end - start)));
        start = end + 1;
    }
    return failures;
}

void DeferredFailures::write(CarriedValues& values) const {
    if (!lines_.empty()) values[failuresSetting] = lines_;
}

void DeferredFailures::add(const std::string& line) { lines_ += lines_.empty() ? line : "\n" + line; }

}  // namespace console
