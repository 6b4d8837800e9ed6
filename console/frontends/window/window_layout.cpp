#include "frontends/window/window_layout.h"

#include <algorithm>

#include "core/screen.h"

namespace console {

namespace {

// The border around the picture is a tenth of the picture's width in all, half of it on
// each side, and the same above and below.
int widthWithBorder(int pictureWidth) { return pictureWidth * 11 / 10; }
int heightWithBorder(int pictureWidth) { return pictureWidth * 3 / 4 + pictureWidth / 10; }
int largestBorderedWidth(int width, int height) { return std::min(width * 10 / 11, height * 20 / 17); }

}  // namespace

PictureLayout pictureLayout(int16_t windowWidth, int16_t windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    int width = largestBorderedWidth(windowWidth, windowHeight);
    // A whole multiple of the picture's width keeps every column of the glyphs equally wide, which is
    // worth giving up the border for.
    const int wholeTimes = std::min(windowWidth / pixelWidth, windowHeight * 4 / 3 / pixelWidth);
    width = std::max(width, wholeTimes * int(pixelWidth));
    const int height = width * 3 / 4;
    return {int16_t((windowWidth - width) / 2), int16_t((windowHeight - height) / 2), int16_t(width),
            int16_t(height)};
}

WindowSize defaultWindowSize(int16_t usableWidth, int16_t usableHeight) {
    const int oneTime = pixelWidth;
    const int times =
        std::min(usableWidth / widthWithBorder(oneTime), usableHeight / heightWithBorder(oneTime));
    const int width = times >= 1 ? times * oneTime : largestBorderedWidth(usableWidth, usableHeight);
    return {int16_t(widthWithBorder(width)), int16_t(heightWithBorder(width))};
}

int16_t sourcePixel(int16_t position, int16_t shownLength, int16_t sourceLength) {
    return int16_t((2 * position + 1) * sourceLength / (2 * shownLength));
}

}  // namespace console
