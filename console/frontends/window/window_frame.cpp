#include "frontends/window/window_frame.h"

#include <algorithm>
#include <vector>

#include "core/printable_text.h"
#include "session/handover.h"

namespace console {

namespace {

// Where a position along a shown side takes its colour from: two picture pixels and the
// weight of the second, out of 256.
struct Tap {
    int16_t first = 0;
    int16_t second = 0;
    std::uint16_t weight = 0;
};

// The taps of linear filtering from a picture side enlarged by a whole factor, the nearest
// whole multiple of the source that is not longer than the shown side (at least the source
// itself), to the shown length.
std::vector<Tap> evenTaps(int16_t shownLength, int16_t sourceLength) {
    std::vector<Tap> taps(std::size_t(std::max<int16_t>(shownLength, 0)));
    const int times = std::max(1, shownLength / sourceLength);
    const long long enlarged = (long long)(sourceLength)*times;
    for (int16_t position = 0; position < shownLength; ++position) {
        // The centre of the shown pixel in enlarged pixels, less a half: (2p + 1) e / 2s - 1/2.
        const long long twice = 2LL * shownLength;
        const long long scaled = (2LL * position + 1) * enlarged - shownLength;
        Tap& tap = taps[std::size_t(position)];
        if (scaled <= 0) continue;  // before the first centre: the first pixel alone
        const long long whole = scaled / twice;
        const long long next = std::min(whole + 1, enlarged - 1);
        tap.first = int16_t(whole / times);
        tap.second = int16_t(next / times);
        tap.weight = tap.first == tap.second ? 0 : std::uint16_t(scaled % twice * 256 / twice);
    }
    return taps;
}

std::vector<Tap> nearestTaps(int16_t shownLength, int16_t sourceLength) {
    std::vector<Tap> taps(std::size_t(std::max<int16_t>(shownLength, 0)));
    for (int16_t position = 0; position < shownLength; ++position) {
        const int16_t pixel = sourcePixel(position, shownLength, sourceLength);
        taps[std::size_t(position)] = {pixel, pixel, 0};
    }
    return taps;
}

std::uint8_t mix(std::uint8_t first, std::uint8_t second, std::uint16_t weight) {
    return std::uint8_t((first * (256 - weight) + second * weight + 128) >> 8);
}

Rgb mix(Rgb first, Rgb second, std::uint16_t weight) {
    if (weight == 0) return first;
    return {mix(first.red, second.red, weight), mix(first.green, second.green, weight),
            mix(first.blue, second.blue, weight)};
}

}  // namespace

PixelScaling readPixelScaling(const CarriedValues& values) {
    const auto text = carriedText(values, windowScalingSetting);
    if (!text || *text == "even") return PixelScaling::Even;
    if (*text == "nearest") return PixelScaling::Nearest;
    throw HandoverError("hand-over: bad " + std::string(windowScalingSetting) + " '" + printableText(*text) +
                        "'");
}

void writePixelScaling(PixelScaling scaling, CarriedValues& values) {
    values[windowScalingSetting] = scaling == PixelScaling::Nearest ? "nearest" : "even";
}

Rgb surroundColour(const Screen& screen) { return paletteColour(surroundColourOf(screen)); }

namespace {

std::vector<Tap> tapsOf(PixelScaling scaling, int16_t shownLength, int16_t sourceLength) {
    return scaling == PixelScaling::Even ? evenTaps(shownLength, sourceLength)
                                         : nearestTaps(shownLength, sourceLength);
}

// The shown positions, first and one past the last, that take any colour from the source
// pixels from first to one before end; first equals end when none does.
std::pair<int16_t, int16_t> positionsTaking(const std::vector<Tap>& taps, int16_t first, int16_t end) {
    int16_t from = 0, to = 0;
    bool found = false;
    for (std::size_t position = 0; position < taps.size(); ++position) {
        const Tap& tap = taps[position];
        const bool takes =
            (tap.first >= first && tap.first < end) || (tap.second >= first && tap.second < end);
        if (!takes) continue;
        if (!found) from = int16_t(position);
        found = true;
        to = int16_t(position + 1);
    }
    return {from, to};
}

}  // namespace

PixelRect frameAreaOf(const PixelRect& pictureArea, const PictureLayout& layout, PixelScaling scaling) {
    if (pictureArea.empty()) return {};
    const auto [left, right] =
        positionsTaking(tapsOf(scaling, layout.width, pixelWidth), pictureArea.left, pictureArea.right);
    const auto [top, bottom] =
        positionsTaking(tapsOf(scaling, layout.height, pixelHeight), pictureArea.top, pictureArea.bottom);
    if (left == right || top == bottom) return {};
    return {int16_t(layout.left + left), int16_t(layout.top + top), int16_t(layout.left + right),
            int16_t(layout.top + bottom)};
}

void composeFrame(const ScreenPixels& picture, Rgb surround, const PictureLayout& layout, int16_t width,
                  int16_t height, std::uint32_t* frame, int pitchPixels, PixelScaling scaling) {
    composeFrameArea(picture, surround, layout, PixelRect{0, 0, width, height}, frame, pitchPixels, scaling);
}

void composeFrameArea(const ScreenPixels& picture, Rgb surround, const PictureLayout& layout,
                      const PixelRect& area, std::uint32_t* frame, int pitchPixels, PixelScaling scaling) {
    const std::uint32_t around = framePixel(surround);
    const std::vector<Tap> columns = tapsOf(scaling, layout.width, pixelWidth);
    const std::vector<Tap> rows = tapsOf(scaling, layout.height, pixelHeight);

    // The picture's shown columns and rows inside the area.
    const int firstColumn = std::max(area.left - layout.left, 0);
    const int endColumn = std::min(area.right - layout.left, int(layout.width));
    const int firstRow = std::max(area.top - layout.top, 0);
    const int endRow = std::min(area.bottom - layout.top, int(layout.height));
    const std::size_t shownWidth = std::size_t(std::max(endColumn - firstColumn, 0));

    // Each picture row the area's rows mix scaled across once, for the area's columns alone.
    const int firstSource = firstRow < endRow ? rows[std::size_t(firstRow)].first : 0;
    const int endSource = firstRow < endRow ? rows[std::size_t(endRow - 1)].second + 1 : 0;
    std::vector<Rgb> across(std::size_t(std::max(endSource - firstSource, 0)) * shownWidth);
    for (int y = firstSource; y < endSource; ++y) {
        const Rgb* source = picture.data() + std::ptrdiff_t(y) * pixelWidth;
        Rgb* scaled = across.data() + std::ptrdiff_t(y - firstSource) * std::ptrdiff_t(shownWidth);
        for (std::size_t x = 0; x < shownWidth; ++x) {
            const Tap& tap = columns[std::size_t(firstColumn) + x];
            scaled[x] = mix(source[tap.first], source[tap.second], tap.weight);
        }
    }

    for (int16_t y = area.top; y < area.bottom; ++y) {
        std::uint32_t* row = frame + std::ptrdiff_t(y - area.top) * pitchPixels;
        const int shownRow = y - layout.top;
        if (shownRow < firstRow || shownRow >= endRow) {
            std::fill(row, row + area.width(), around);
            continue;
        }
        const Tap& tap = rows[std::size_t(shownRow)];
        const Rgb* first =
            across.data() + std::ptrdiff_t(tap.first - firstSource) * std::ptrdiff_t(shownWidth);
        const Rgb* second =
            across.data() + std::ptrdiff_t(tap.second - firstSource) * std::ptrdiff_t(shownWidth);
        for (int16_t x = area.left; x < area.right; ++x) {
            const int shownColumn = x - layout.left;
            row[x - area.left] = shownColumn < firstColumn || shownColumn >= endColumn
                                     ? around
                                     : framePixel(mix(first[shownColumn - firstColumn],
                                                      second[shownColumn - firstColumn], tap.weight));
        }
    }
}

Rgb flashColour(Rgb surround) {
    const int lightness = surround.red * 3 + surround.green * 6 + surround.blue;
    return lightness > 1275 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

void paintFlashEdge(Rgb colour, int16_t width, int16_t height, std::uint32_t* frame, int pitchPixels) {
    const std::uint32_t pixel = framePixel(colour);
    const int16_t depth = flashEdgePixels;
    for (int16_t y = 0; y < height; ++y) {
        std::uint32_t* row = frame + std::ptrdiff_t(y) * pitchPixels;
        if (y < depth || y >= height - depth) {
            std::fill(row, row + width, pixel);
            continue;
        }
        std::fill(row, row + std::min(depth, width), pixel);
        std::fill(row + std::max(0, width - depth), row + width, pixel);
    }
}

}  // namespace console
