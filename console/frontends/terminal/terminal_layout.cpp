#include "frontends/terminal/terminal_layout.h"

#include "core/screen.h"

namespace console {

TerminalPlacement placementIn(int16_t lines, int16_t columns) {
    TerminalPlacement placement;
    placement.fits = lines >= textRows && columns >= textColumns;
    if (placement.fits) {
        placement.top = int16_t((lines - textRows) / 2);
        placement.left = int16_t((columns - textColumns) / 2);
    }
    return placement;
}

std::vector<std::string> tooSmallMessage(int16_t lines, int16_t columns) {
    const auto size = [](int width, int height) {
        return std::to_string(width) + " x " + std::to_string(height);
    };
    return {
        "This terminal is " + size(columns, lines) + ".",
        "The screen needs " + size(textColumns, textRows) + ".",
        "Please make the terminal larger,",
        "or press Ctrl+C to leave.",
    };
}

}  // namespace console
