// The pictures of an animation of the session: the screen in the 4:3 shape a person sees,
// enlarged as the README's pictures are, in the screen's colours. The first frame is the whole
// picture; each after it only the rectangle whose picture changed, laid over the one before.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/picture_scale.h"
#include "core/screen_pixels.h"

namespace console {

constexpr int animationWidth = pictureWidth;
constexpr int animationHeight = pictureHeight;
// An animation's image has at most so many colours.
constexpr std::size_t largestColourTable = 256;
// The shortest delay a frame is given: browsers show a frame of 0 or 1 hundredths for a
// tenth of a second instead.
constexpr int shortestDelayCentiseconds = 2;

// One frame's image: a rectangle of the animation's picture with its own colour table.
struct AnimationImage {
    PictureArea area;
    std::vector<Rgb> colours;           // at most largestColourTable
    std::vector<std::uint8_t> indices;  // into colours, area.width x area.height, row by row
    int delayCentiseconds = 0;
};

// A picture's pixels as indices into a table of their colours. Where a picture has more
// colours than a table holds, those used least are shown as the nearest kept; the screen's
// own colours are always kept, so that every pixel's centre shows the screen's colour.
struct IndexedPixels {
    std::vector<Rgb> colours;
    std::vector<std::uint8_t> indices;
};
IndexedPixels indexedPixels(const std::vector<Rgb>& pixels);

class AnimationImages {
public:
    AnimationImages();

    // The image a frame adds, held so long; the frame differs from the one before only within
    // the area given.
    AnimationImage next(const ScreenPixels& screen, int milliseconds,
                        const PictureArea& changed = {0, 0, pixelWidth, pixelHeight});

    // The screen the images so far show, null before the first.
    const ScreenPixels* pictured() const { return pictured_.get(); }
    // Goes on from the images the program before made, which showed this screen.
    void goOnFrom(const ScreenPixels& screen);

private:
    PictureScale scale_;
    // On the heap: a screen's pixels are too big for a small stack such as the browser's.
    std::unique_ptr<ScreenPixels> pictured_;
};

}  // namespace console
