// The screen's 16 colours as a terminal can show them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/screen_pixels.h"

namespace console {

// What the terminal offers: no colours, the 8 basic ones (bright only by bold), all 16, or any RGB.
enum class TerminalColourDepth : std::uint8_t { None, Eight, Sixteen, Direct };

TerminalColourDepth colourDepthOf(int colourCount);

// The terminal's own 16 colours in its numbering (0 black, 1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white, then the bright forms). A terminal does not say which RGB it
// gives them, so these are their traditional values.
extern const std::array<Rgb, 16> terminalOwnColours;

// The index of the choice nearest to the colour (squared RGB distance); the first of equals.
std::size_t nearestColour(Rgb colour, std::span<const Rgb> choices);

// A cell's colours in the terminal's terms. Colour numbers are the terminal's (an RGB value
// 0xRRGGBB for Direct); -1 where the terminal has no colours.
struct TerminalCellColours {
    int foreground = -1;
    int background = -1;
    bool bold = false;     // the bright foreground of an 8-colour terminal
    bool reverse = false;  // a light background on a terminal without colours
    bool operator==(const TerminalCellColours&) const = default;
};

TerminalCellColours terminalColoursOf(std::uint8_t foreground, std::uint8_t background,
                                      TerminalColourDepth depth);

}  // namespace console
