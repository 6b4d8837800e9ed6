#include "screenshots.h"

#include <algorithm>

#include "printable_text.h"

namespace console {

namespace {

const char* const failuresSetting = "screenshot-failures";

// A carried line goes to standard error at the end: the lines this session writes are printable
// already and stay as they are; any other is made printable as outside text.
std::string printableLine(std::string_view line) {
    for (const char c : line)
        if (c < ' ' || c > '~') return printableText(line);
    return std::string(line);
}

}  // namespace

Screenshots::Screenshots(const CarriedValues& carried) {
    const std::string text = carriedText(carried, failuresSetting).value_or("");
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find('\n', start), text.size());
        if (end > start)
            failures_.push_back(printableLine(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
}

Screenshot Screenshots::take(const ScreenPixels& pixels, const std::string& program) {
    Screenshot picture = takeScreenshot(pixels, program);
    if (!picture.saved) failures_.push_back(picture.line);
    return picture;
}

void Screenshots::write(CarriedValues& values) const {
    if (failures_.empty()) return;
    values[failuresSetting] = failures();
}

std::string Screenshots::failures() const {
    std::string lines;
    for (const std::string& line : failures_) lines = joinedLines(lines, line);
    return lines;
}

std::string joinedLines(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + "\n" + second;
}

}  // namespace console
