// How a cell of the graphics screen looks in a terminal, which has no pixels of its own.
#pragma once

#include <cstdint>

#include "core/screen.h"
#include "frontends/terminal/terminal_characters.h"

namespace console {

// The Braille character whose 2 x 4 dots stand for the cell's 8 x 8 pixels: a dot is lit
// when any pixel of its block, 4 pixels wide and 2 high, is lit. A blank when none is.
// The pixels of an image read as its character do not count.
char32_t brailleOfCell(const Screen& screen, int16_t row, int16_t column);

// The same in ASCII: one character for the quarters of the cell, 4 x 4 pixels each, that
// hold a lit pixel.
char32_t quartersOfCell(const Screen& screen, int16_t row, int16_t column);

// A cell that reads as a character other than a blank (printed there, or an image's)
// shows it; any other shows its pixels, in Braille or in ASCII.
TerminalGlyph graphicsCellGlyph(const Screen& screen, int16_t row, int16_t column, TerminalCharacterSet set);
char32_t graphicsCellCharacter(const Screen& screen, int16_t row, int16_t column);

}  // namespace console
