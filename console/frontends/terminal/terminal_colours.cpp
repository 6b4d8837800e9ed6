#include "frontends/terminal/terminal_colours.h"

namespace console {

const std::array<Rgb, 16> terminalOwnColours = {{
    {0x00, 0x00, 0x00},
    {0xAA, 0x00, 0x00},
    {0x00, 0xAA, 0x00},
    {0xAA, 0x55, 0x00},
    {0x00, 0x00, 0xAA},
    {0xAA, 0x00, 0xAA},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0xFF, 0x55, 0x55},
    {0x55, 0xFF, 0x55},
    {0xFF, 0xFF, 0x55},
    {0x55, 0x55, 0xFF},
    {0xFF, 0x55, 0xFF},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

namespace {

constexpr int directColourCount = 1 << 24;

int squaredDistance(Rgb a, Rgb b) {
    const int red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

int rgbValue(Rgb colour) { return colour.red << 16 | colour.green << 8 | colour.blue; }

int brightness(Rgb colour) { return 299 * colour.red + 587 * colour.green + 114 * colour.blue; }

int ownColourOf(std::uint8_t number) { return int(nearestColour(paletteColour(number), terminalOwnColours)); }

}  // namespace

TerminalColourDepth colourDepthOf(int colourCount) {
    if (colourCount >= directColourCount) return TerminalColourDepth::Direct;
    if (colourCount >= 16) return TerminalColourDepth::Sixteen;
    if (colourCount >= 8) return TerminalColourDepth::Eight;
    return TerminalColourDepth::None;
}

std::size_t nearestColour(Rgb colour, std::span<const Rgb> choices) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < choices.size(); ++i)
        if (squaredDistance(colour, choices[i]) < squaredDistance(colour, choices[nearest])) nearest = i;
    return nearest;
}

TerminalCellColours terminalColoursOf(std::uint8_t foreground, std::uint8_t background,
                                      TerminalColourDepth depth) {
    TerminalCellColours colours;
    switch (depth) {
        case TerminalColourDepth::Direct:
            colours.foreground = rgbValue(paletteColour(foreground));
            colours.background = rgbValue(paletteColour(background));
            break;
        case TerminalColourDepth::Sixteen:
            colours.foreground = ownColourOf(foreground);
            colours.background = ownColourOf(background);
            break;
        case TerminalColourDepth::Eight:
            // Bold is how such a terminal brightens text; a background has no bright form.
            colours.foreground = ownColourOf(foreground) % 8;
            colours.bold = ownColourOf(foreground) >= 8;
            colours.background = ownColourOf(background) % 8;
            break;
        case TerminalColourDepth::None:
            colours.reverse = brightness(paletteColour(background)) > brightness(paletteColour(foreground));
            break;
    }
    return colours;
}

}  // namespace console
