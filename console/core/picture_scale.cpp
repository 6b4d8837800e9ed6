#include "core/picture_scale.h"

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

std::pair<int, int> ScaleAxis::linesReached(int first, int last) const {
    int begin = lines();
    int end = 0;
    for (int at = 0; at < lines(); ++at) {
        const ScaledLine& line = lines_[std::size_t(at)];
        if (line.second < first || line.first > last) continue;
        if (begin == lines()) begin = at;
        end = at + 1;
    }
    return {begin, end > begin ? end - begin : 0};
}

PictureScale::PictureScale(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : fromWidth_(fromWidth), across_(fromWidth, toWidth), down_(fromHeight, toHeight) {}

std::vector<Rgb> PictureScale::scaled(const Rgb* source, const PictureArea& area) const {
    std::vector<Rgb> result;
    result.reserve(std::size_t(area.width) * std::size_t(area.height));
    const auto at = [&](int x, int y) -> const Rgb& {
        return source[std::size_t(y) * std::size_t(fromWidth_) + std::size_t(x)];
    };
    for (int y = area.top; y < area.top + area.height; ++y) {
        const ScaledLine& down = down_.line(y);
        for (int x = area.left; x < area.left + area.width; ++x) {
            const ScaledLine& across = across_.line(x);
            // Inside a block nothing is mixed, as mixing a colour with itself gives it back.
            if (across.first == across.second && down.first == down.second) {
                result.push_back(at(across.first, down.first));
                continue;
            }
            const Rgb top = mixed(at(across.first, down.first), at(across.second, down.first), across);
            const Rgb bottom = mixed(at(across.first, down.second), at(across.second, down.second), across);
            result.push_back(mixed(top, bottom, down));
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
