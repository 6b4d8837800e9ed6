// One frame of the window: the picture scaled to its layout, the surround colour around it.
#pragma once

#include <cstdint>

#include "core/screen_pixels.h"
#include "frontends/window/window_layout.h"
#include "session/carried_values.h"

namespace console {

// 0xAARRGGBB with full alpha, the order the window's texture takes.
constexpr std::uint32_t framePixel(Rgb colour) {
    return 0xFF000000u | std::uint32_t(colour.red) << 16 | std::uint32_t(colour.green) << 8 | colour.blue;
}

// The colour around the picture: the border colour around text, black around graphics.
Rgb surroundColour(const Screen& screen);

// How the picture is enlarged to its place.
enum class PixelScaling : std::uint8_t {
    // By the largest whole factor that fits, each picture pixel a solid block, and then the
    // rest of the way with linear filtering: every row and column of the picture weighs the
    // same, and an edge is soft over one window pixel at most.
    Even,
    // Each window pixel takes the picture pixel under its centre: solid, but where the scale
    // is not whole some rows and columns are a window pixel wider than others.
    Nearest,
};

// The carried value that holds it; the command line's --scaling arrives there too.
constexpr const char* windowScalingSetting = "window-scaling";

// The scaling carried in a hand-over or given on the command line, Even when none is.
// Throws HandoverError for a value that is neither "even" nor "nearest".
PixelScaling readPixelScaling(const CarriedValues& values);
void writePixelScaling(PixelScaling scaling, CarriedValues& values);

// Fills a frame of width x height pixels, rows pitchPixels apart.
void composeFrame(const ScreenPixels& picture, Rgb surround, const PictureLayout& layout, int16_t width,
                  int16_t height, std::uint32_t* frame, int pitchPixels,
                  PixelScaling scaling = PixelScaling::Even);
// The part of a frame that a change of the picture's pixels reaches, in the frame's pixels.
PixelRect frameAreaOf(const PixelRect& pictureArea, const PictureLayout& layout, PixelScaling scaling);
// Fills only that part of a frame, which is as composeFrame would fill it; frame is the
// area's first pixel.
void composeFrameArea(const ScreenPixels& picture, Rgb surround, const PictureLayout& layout,
                      const PixelRect& area, std::uint32_t* frame, int pitchPixels, PixelScaling scaling);

// The beep that cannot sound is seen instead: the surround flashes white, or black where it is
// light already.
Rgb flashColour(Rgb surround);
// How deep the flash reaches in from the window's edges at the least, over the picture where
// the surround is thinner, so that a window that the picture fills still shows it.
constexpr int16_t flashEdgePixels = 8;
// Paints the flash's edge into a frame composed with the flash colour as its surround.
void paintFlashEdge(Rgb colour, int16_t width, int16_t height, std::uint32_t* frame, int pitchPixels);

}  // namespace console
