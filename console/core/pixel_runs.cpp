#include "core/pixel_runs.h"

#include <algorithm>
#include <cassert>
#include <string_view>

#include "core/decimal_digits.h"

namespace console {

namespace {

// The digits of the longest run, a whole screen's pixels.
constexpr std::size_t longestRunDigits = 6;
static_assert(pixelCount < 1000000, "a whole screen's run has at most six digits");

bool sameColour(const Rgb& a, const Rgb& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

char letterOf(const Rgb& colour) {
    for (std::size_t number = 0; number < palette.size(); ++number)
        if (sameColour(palette[number], colour)) return char('a' + number);
    assert(!"a screen's pixel is one of its colours");
    return 'a';
}

}  // namespace

std::string pixelRunsOf(const ScreenPixels& pixels) {
    std::string text;
    std::size_t at = 0;
    while (at < pixels.size()) {
        std::size_t end = at + 1;
        while (end < pixels.size() && sameColour(pixels[end], pixels[at])) ++end;
        text += letterOf(pixels[at]);
        if (end - at > 1) text += std::to_string(end - at);
        at = end;
    }
    return text;
}

std::unique_ptr<ScreenPixels> pixelsOfRuns(const std::string& text) {
    auto pixels = std::make_unique<ScreenPixels>();
    std::size_t filled = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char letter = text[at++];
        if (letter < 'a' || letter >= char('a' + palette.size())) return nullptr;
        const std::size_t digits = std::min(text.find_first_not_of("0123456789", at), text.size()) - at;
        std::size_t length = 1;
        if (digits > 0) {
            const auto counted = decimalValue(std::string_view(text).substr(at, digits), longestRunDigits);
            if (!counted) return nullptr;
            length = std::size_t(*counted);
            at += digits;
        }
        if (length == 0 || length > pixelCount - filled) return nullptr;
        for (std::size_t i = 0; i < length; ++i) (*pixels)[filled++] = palette[std::size_t(letter - 'a')];
    }
    if (filled != pixelCount) return nullptr;
    return pixels;
}

}  // namespace console
