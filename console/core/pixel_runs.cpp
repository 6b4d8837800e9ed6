#include "core/pixel_runs.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string_view>
#include <vector>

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

// The screen's pixel at each place of an area, row by row.
std::size_t placeOf(const PictureArea& area, std::size_t at) {
    const auto width = std::size_t(area.width);
    return (std::size_t(area.top) + at / width) * std::size_t(pixelWidth) + std::size_t(area.left) +
           at % width;
}

std::string runsOf(const ScreenPixels& pixels, const PictureArea& area) {
    const std::size_t count = std::size_t(area.width) * std::size_t(area.height);
    std::string text;
    std::size_t at = 0;
    while (at < count) {
        const Rgb& colour = pixels[placeOf(area, at)];
        std::size_t end = at + 1;
        while (end < count && sameColour(pixels[placeOf(area, end)], colour)) ++end;
        text += letterOf(colour);
        if (end - at > 1) text += std::to_string(end - at);
        at = end;
    }
    return text;
}

// The colours of exactly count pixels, or nothing.
std::optional<std::vector<Rgb>> coloursOfRuns(std::string_view text, std::size_t count) {
    std::vector<Rgb> colours;
    colours.reserve(count);
    std::size_t at = 0;
    while (at < text.size()) {
        const char letter = text[at++];
        if (letter < 'a' || letter >= char('a' + palette.size())) return std::nullopt;
        const std::size_t digits = std::min(text.find_first_not_of("0123456789", at), text.size()) - at;
        std::size_t length = 1;
        if (digits > 0) {
            const auto counted = decimalValue(text.substr(at, digits), longestRunDigits);
            if (!counted) return std::nullopt;
            length = std::size_t(*counted);
            at += digits;
        }
        if (length == 0 || length > count - colours.size()) return std::nullopt;
        colours.insert(colours.end(), length, palette[std::size_t(letter - 'a')]);
    }
    if (colours.size() != count) return std::nullopt;
    return colours;
}

const PictureArea wholeScreen{0, 0, pixelWidth, pixelHeight};

}  // namespace

std::string pixelRunsOf(const ScreenPixels& pixels) { return runsOf(pixels, wholeScreen); }

std::unique_ptr<ScreenPixels> pixelsOfRuns(const std::string& text) {
    auto pixels = std::make_unique<ScreenPixels>();
    return applyAreaRuns("0,0,640,200:" + text, *pixels) ? std::move(pixels) : nullptr;
}

PictureArea changedArea(const ScreenPixels& before, const ScreenPixels& after) {
    return changedArea(before, after, wholeScreen);
}

PictureArea changedArea(const ScreenPixels& before, const ScreenPixels& after, const PictureArea& within) {
    int left = pixelWidth, top = pixelHeight, right = -1, bottom = -1;
    for (int y = within.top; y < within.top + within.height; ++y)
        for (int x = within.left; x < within.left + within.width; ++x) {
            const std::size_t at = std::size_t(y) * pixelWidth + std::size_t(x);
            if (sameColour(before[at], after[at])) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

void copyArea(const ScreenPixels& from, const PictureArea& area, ScreenPixels& to) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        const auto at = std::ptrdiff_t(y) * pixelWidth + area.left;
        std::copy(from.begin() + at, from.begin() + at + area.width, to.begin() + at);
    }
}

std::string areaRunsOf(const ScreenPixels& pixels, const PictureArea& area) {
    return std::to_string(area.left) + "," + std::to_string(area.top) + "," + std::to_string(area.width) +
           "," + std::to_string(area.height) + ":" + runsOf(pixels, area);
}

bool applyAreaRuns(const std::string& text, ScreenPixels& pixels) {
    // Four numbers of at most three digits, each ended by its separator.
    int numbers[4];
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        const auto end = text.find(i < 3 ? ',' : ':', at);
        if (end == std::string::npos) return false;
        const auto number = decimalValue(std::string_view(text).substr(at, end - at), 3);
        if (!number) return false;
        numbers[i] = *number;
        at = end + 1;
    }
    const PictureArea area{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (area.width == 0 || area.height == 0 || area.left + area.width > pixelWidth ||
        area.top + area.height > pixelHeight)
        return false;
    const auto colours =
        coloursOfRuns(std::string_view(text).substr(at), std::size_t(area.width * area.height));
    if (!colours) return false;
    for (std::size_t i = 0; i < colours->size(); ++i) pixels[placeOf(area, i)] = (*colours)[i];
    return true;
}

}  // namespace console
