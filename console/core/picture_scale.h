// Enlarges a picture to the shape a person sees, as the README's pictures and the animations
// show the screen. Each axis is first enlarged by the largest whole factor that fits, so that
// every source pixel becomes a crisp block of the same size; only the remaining fraction is
// filtered, linearly between neighbouring blocks, so that every source row keeps the same
// weight. Integer arithmetic throughout, so that the same picture always gives the same bytes.
#pragma once

#include <utility>
#include <vector>

#include "core/screen_pixels.h"

namespace console {

// A rectangle of a picture, in its pixels.
struct PictureArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PictureArea&) const = default;
};

// Where one line of the enlarged picture takes its colour along one axis: source line
// `first`, mixed with source line `second` by weight / scale.
struct ScaledLine {
    int first;
    int second;
    long weight;
    long scale;
};

// One axis of an enlargement, from fromLines to toLines (at least as many).
class ScaleAxis {
public:
    ScaleAxis(int fromLines, int toLines);

    int lines() const { return int(lines_.size()); }
    const ScaledLine& line(int at) const { return lines_[std::size_t(at)]; }
    // The first enlarged line and the count of those that take any colour of source lines
    // first to last.
    std::pair<int, int> linesReached(int first, int last) const;

private:
    std::vector<ScaledLine> lines_;
};

class PictureScale {
public:
    // toWidth and toHeight are at least fromWidth and fromHeight.
    PictureScale(int fromWidth, int fromHeight, int toWidth, int toHeight);

    int width() const { return across_.lines(); }
    int height() const { return down_.lines(); }
    // The pixels of one area of the enlarged picture, row by row, from the source's
    // fromWidth x fromHeight pixels, row by row.
    std::vector<Rgb> scaled(const Rgb* source, const PictureArea& area) const;
    // The area of the enlarged picture whose colours any source pixel of this area gives.
    PictureArea reached(const PictureArea& sourceArea) const;

private:
    int fromWidth_;
    ScaleAxis across_;
    ScaleAxis down_;
};

// The screen as a person sees it, in the 4:3 shape of its monitor: the picture F12 saves and
// each frame of an animation.
constexpr int pictureWidth = 1280;
constexpr int pictureHeight = 960;
PictureScale screenPictureScale();
// The whole picture of the screen, row by row.
std::vector<Rgb> screenPicture(const ScreenPixels& screen);

}  // namespace console
