#include "frontends/terminal/terminal_braille.h"

#include "core/cp437.h"

namespace console {

namespace {

constexpr char32_t brailleBlank = U'\u2800';
constexpr int16_t dotWidthPixels = 4;
constexpr int16_t dotHeightPixels = 2;
constexpr int16_t quarterPixels = 4;

// Braille numbers its dots down the left column (1, 2, 3), down the right (4, 5, 6), and
// then the bottom row (7, 8); dot n is bit n - 1 of the offset from the blank pattern.
constexpr std::uint8_t dotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// By the lit quarters: 1 top left, 2 top right, 4 bottom left, 8 bottom right. Halves
// and diagonals draw the line they hold, three quarters a corner, so that the curves, the
// axes and the frames stay lines.
constexpr char32_t quarterCharacters[16] = {
    U' ', U'`', U'\'', U'-', U',', U'|', U'/', U'+', U'.', U'\\', U'|', U'+', U'_', U'+', U'+', U'#',
};

bool blockLit(const Screen& screen, int16_t left, int16_t top, int16_t width, int16_t height) {
    for (int16_t y = top; y < top + height; ++y)
        for (int16_t x = left; x < left + width; ++x)
            if (screen.pixel(x, y) && !screen.pixelReadAsCharacter(x, y)) return true;
    return false;
}

}  // namespace

char32_t brailleOfCell(const Screen& screen, int16_t row, int16_t column) {
    const int16_t left = int16_t((column - 1) * cellPixels);
    const int16_t top = int16_t((row - 1) * cellPixels);
    std::uint8_t dots = 0;
    for (int16_t dotRow = 0; dotRow < 4; ++dotRow)
        for (int16_t dotColumn = 0; dotColumn < 2; ++dotColumn)
            if (blockLit(screen, int16_t(left + dotColumn * dotWidthPixels),
                         int16_t(top + dotRow * dotHeightPixels), dotWidthPixels, dotHeightPixels))
                dots |= dotBit[dotRow][dotColumn];
    return dots == 0 ? U' ' : brailleBlank + dots;
}

char32_t quartersOfCell(const Screen& screen, int16_t row, int16_t column) {
    const int16_t left = int16_t((column - 1) * cellPixels);
    const int16_t top = int16_t((row - 1) * cellPixels);
    std::size_t lit = 0;
    for (int16_t quarterRow = 0; quarterRow < 2; ++quarterRow)
        for (int16_t quarterColumn = 0; quarterColumn < 2; ++quarterColumn)
            if (blockLit(screen, int16_t(left + quarterColumn * quarterPixels),
                         int16_t(top + quarterRow * quarterPixels), quarterPixels, quarterPixels))
                lit |= std::size_t(1) << (quarterRow * 2 + quarterColumn);
    return quarterCharacters[lit];
}

TerminalGlyph graphicsCellGlyph(const Screen& screen, int16_t row, int16_t column, TerminalCharacterSet set) {
    // A printed blank only erased its cell: what is drawn there afterwards, such as the
    // curve over the blanked plot area, must still be seen.
    const std::uint8_t code = screen.readableCodeAt(row, column);
    if (!blankCode(code)) return glyphOfCode(code, set);
    return {set == TerminalCharacterSet::Utf8 ? brailleOfCell(screen, row, column)
                                              : quartersOfCell(screen, row, column)};
}

char32_t graphicsCellCharacter(const Screen& screen, int16_t row, int16_t column) {
    return graphicsCellGlyph(screen, row, column, TerminalCharacterSet::Utf8).character;
}

}  // namespace console
