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

void composeFrame(const ScreenPixels& picture, Rgb surround, const PictureLayout& layout, int16_t width,
                  int16_t height, std::uint32_t* frame, int pitchPixels, PixelScaling scaling) {
    const std::uint32_t around = framePixel(surround);
    const bool even = scaling == PixelScaling::Even;
    const std::vector<Tap> columns =
        even ? evenTaps(layout.width, pixelWidth) : nearestTaps(layout.width, pixelWidth);
    const std::vector<Tap> rows =
        even ? evenTaps(layout.height, pixelHeight) : nearestTaps(layout.height, pixelHeight);

    // Each picture row scaled across once; the shown rows mix two of them.
    std::vector<Rgb> across(std::size_t(pixelHeight) * columns.size());
    for (int16_t y = 0; y < pixelHeight; ++y) {
        const Rgb* source = picture.data() + std::ptrdiff_t(y) * pixelWidth;
        Rgb* scaled = across.data() + std::ptrdiff_t(y) * std::ptrdiff_t(columns.size());
        for (std::size_t x = 0; x < columns.size(); ++x)
            scaled[x] = mix(source[columns[x].first], source[columns[x].second], columns[x].weight);
    }

    for (int16_t y = 0; y < height; ++y) {
        std::uint32_t* row = frame + std::ptrdiff_t(y) * pitchPixels;
        const int shownRow = y - layout.top;
        if (shownRow < 0 || shownRow >= layout.height) {
            std::fill(row, row + width, around);
            continue;
        }
        const Tap& tap = rows[std::size_t(shownRow)];
        const Rgb* first = across.data() + std::ptrdiff_t(tap.first) * std::ptrdiff_t(columns.size());
        const Rgb* second = across.data() + std::ptrdiff_t(tap.second) * std::ptrdiff_t(columns.size());
        for (int16_t x = 0; x < width; ++x) {
            const int shownColumn = x - layout.left;
            row[x] = shownColumn < 0 || shownColumn >= layout.width
                         ? around
                         : framePixel(mix(first[shownColumn], second[shownColumn], tap.weight));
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
