#include "core/picture_scale.h"

#include <algorithm>
#include <cassert>

namespace console {

namespace {

// Where enlarged line `at` of `outLines` falls between the lines of `inLines`, centre to
// centre: line `first` and the one after it, the latter weighted weight / scale.
ScaledLine between(int at, int inLines, int outLines) {
    // The centre of line at lies at ((2 at + 1) in - out) / (2 out) input lines.
    const long scale = 2L * outLines;
    long position = (2L * at + 1) * inLines - outLines;
    if (position < 0) position = 0;
    ScaledLine result{int(position / scale), 0, position % scale, scale};
    if (result.first >= inLines - 1) result = {inLines - 1, 0, 0, scale};
    result.second = result.weight == 0 ? result.first : result.first + 1;
    return result;
}

std::uint8_t mixed(std::uint8_t a, std::uint8_t b, const ScaledLine& at) {
    return std::uint8_t((a * (at.scale - at.weight) + b * at.weight + at.scale / 2) / at.scale);
}

Rgb mixed(const Rgb& a, const Rgb& b, const ScaledLine& at) {
    // A colour mixed with itself is itself, whatever the weight: the rounding never moves it.
    if (a.red == b.red && a.green == b.green && a.blue == b.blue) return a;
    return {mixed(a.red, b.red, at), mixed(a.green, b.green, at), mixed(a.blue, b.blue, at)};
}

}  // namespace

ScaleAxis::ScaleAxis(int fromLines, int toLines) {
    assert(fromLines > 0 && toLines >= fromLines);
    // First the whole factor, each source line a block of that many; then the blocks are
    // filtered the rest of the way.
    const int factor = toLines / fromLines;
    lines_.reserve(std::size_t(toLines));
    for (int at = 0; at < toLines; ++at) {
        ScaledLine blocks = between(at, fromLines * factor, toLines);
        blocks.first /= factor;
        blocks.second /= factor;
        lines_.push_back(blocks);
    }
}

// The lines' first and second source lines only grow along the axis.
std::pair<int, int> ScaleAxis::linesReached(int first, int last) const {
    const auto begin = std::partition_point(lines_.begin(), lines_.end(),
                                            [&](const ScaledLine& line) { return line.second < first; });
    const auto end =
        std::partition_point(begin, lines_.end(), [&](const ScaledLine& line) { return line.first <= last; });
    if (begin == end) return {lines(), 0};
    return {int(begin - lines_.begin()), int(end - begin)};
}

PictureScale::PictureScale(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : fromWidth_(fromWidth), across_(fromWidth, toWidth), down_(fromHeight, toHeight) {}

std::vector<Rgb> PictureScale::scaled(const Rgb* source, const PictureArea& area) const {
    std::vector<Rgb> result(std::size_t(area.width) * std::size_t(area.height));
    Rgb* next = result.data();
    const auto at = [&](int x, int y) -> const Rgb& {
        return source[std::size_t(y) * std::size_t(fromWidth_) + std::size_t(x)];
    };
    for (int y = area.top; y < area.top + area.height; ++y) {
        const ScaledLine& down = down_.line(y);
        const Rgb* top = &at(0, down.first);
        const Rgb* bottom = &at(0, down.second);
        // Inside a block nothing is mixed, as mixing a colour with itself gives it back.
        const auto acrossOf = [](const Rgb* row, const ScaledLine& across) {
            return across.first == across.second ? row[across.first]
                                                 : mixed(row[across.first], row[across.second], across);
        };
        // A row inside a block is the row before it again.
        const bool block = down.first == down.second;
        if (block && y > area.top && down_.line(y - 1).first == down.first &&
            down_.line(y - 1).second == down.first) {
            next = std::copy(next - area.width, next, next);
            continue;
        }
        for (int x = area.left; x < area.left + area.width; ++x) {
            const ScaledLine& across = across_.line(x);
            const Rgb above = acrossOf(top, across);
            *next++ = block ? above : mixed(above, acrossOf(bottom, across), down);
        }
    }
    return result;
}

PictureArea PictureScale::reached(const PictureArea& sourceArea) const {
    if (sourceArea.width <= 0 || sourceArea.height <= 0) return {};
    const auto [left, width] = across_.linesReached(sourceArea.left, sourceArea.left + sourceArea.width - 1);
    const auto [top, height] = down_.linesReached(sourceArea.top, sourceArea.top + sourceArea.height - 1);
    return {left, top, width, height};
}

PictureScale screenPictureScale() {
    return PictureScale(pixelWidth, pixelHeight, pictureWidth, pictureHeight);
}

std::vector<Rgb> screenPicture(const ScreenPixels& screen) {
    return screenPictureScale().scaled(screen.data(), {0, 0, pictureWidth, pictureHeight});
}

}  // namespace console
