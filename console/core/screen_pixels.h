// The screen drawn as pixels in its colours, as every front end and picture file shows it.
#pragma once

#include <array>
#include <cstdint>

#include "core/screen.h"

namespace console {

struct Rgb {
    std::uint8_t red, green, blue;
};

// The 16 colours of the text screen; colour numbers are taken mod 16.
extern const std::array<Rgb, 16> palette;
const Rgb& paletteColour(std::uint8_t number);

// The two colours of the graphics screen.
constexpr std::uint8_t graphicsLitColour = 15;
constexpr std::uint8_t graphicsDarkColour = 0;

// The screen exactly as it looks, pixelWidth x pixelHeight, one Rgb per pixel row by row.
using ScreenPixels = std::array<Rgb, pixelCount>;

ScreenPixels renderPixels(const Screen& screen);

// The colour shown around the screen where there is room: the border colour around text.
// The border colour is the text screen's; the graphics screen has two colours and is
// surrounded by its own dark, so that it shows as one dark field.
std::uint8_t surroundColourOf(const Screen& screen);
// The same into pixels that are there already, for callers that keep them off the stack.
void renderPixels(const Screen& screen, ScreenPixels& pixels);
// Only where the change reaches, into pixels that show the screen as it was before it;
// returns the area drawn, empty when nothing was.
PixelRect renderPixels(const Screen& screen, ScreenPixels& pixels, const ScreenChange& change);

}  // namespace console
