// Looks at a screen as tests check it: rows of text, lines and dark areas of pixels.
#pragma once

#include <cstdint>
#include <string>

#include "core/screen.h"

namespace testing_support {

// The characters shown on a row (on the graphics screen those last printed, 0 as blank).
inline std::string rowText(const console::Screen& screen, int16_t row) {
    std::string text;
    for (int16_t column = 1; column <= console::textColumns; ++column) {
        const auto code = screen.codeAt(row, column);
        text += code == 0 ? ' ' : char(code);
    }
    return text;
}

// The codes of a row as they stand, 0 included, for tests where a blank must be code 32.
inline std::string rowCodes(const console::Screen& screen, int16_t row) {
    std::string text;
    for (int16_t column = 1; column <= console::textColumns; ++column)
        text += char(screen.codeAt(row, column));
    return text;
}

// True when every pixel of the line is lit on the screen.
inline bool holdsLine(const console::Screen& screen, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    console::Screen line;
    line.setGraphicsMode();
    line.drawLine(x1, y1, x2, y2);
    for (int16_t y = 0; y < console::pixelHeight; ++y)
        for (int16_t x = 0; x < console::pixelWidth; ++x)
            if (line.pixel(x, y) && !screen.pixel(x, y)) return false;
    return true;
}

// True when no pixel of the plot area, pixel rows 0 to 159, is lit.
inline bool plotAreaDark(const console::Screen& screen) {
    for (int16_t y = 0; y < 160; ++y)
        for (int16_t x = 0; x < console::pixelWidth; ++x)
            if (screen.pixel(x, y)) return false;
    return true;
}

// The first (x, y) where two screens differ in pixel rows fromY to toY - 1, or "" when
// they agree.
inline std::string firstPixelDifference(const console::Screen& a, const console::Screen& b, int16_t fromY = 0,
                                        int16_t toY = console::pixelHeight) {
    for (int16_t y = fromY; y < toY; ++y)
        for (int16_t x = 0; x < console::pixelWidth; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return "";
}

}  // namespace testing_support
