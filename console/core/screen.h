// The screen as a person sees it: the 80 x 25 text cells or the 640 x 200 pixels,
// with the cursor and colours. Front ends only read it; no platform code lives here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/screen_change.h"

namespace console {

constexpr int16_t textRows = 25;
constexpr int16_t textColumns = 80;
constexpr int16_t pixelWidth = 640;
constexpr int16_t pixelHeight = 200;
constexpr int16_t cellPixels = 8;
constexpr std::size_t textCellCount = std::size_t(textRows) * textColumns;
constexpr std::size_t pixelCount = std::size_t(pixelWidth) * pixelHeight;

enum class ScreenMode : std::uint8_t { Text, Graphics };
enum class CursorVisibility : std::uint8_t { Hidden, Shown };

struct Cell {
    std::uint8_t code = ' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    bool operator==(const Cell&) const = default;
};

// A captured rectangle of pixels, put back by exclusive-or.
struct Image {
    int16_t width = 0;
    int16_t height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, 1 = lit
    // The code of the character the image stands for, as a picture carries its alternative
    // text, so that what shows no pixels can still read it; 0 for a mere drawing.
    std::uint8_t character = 0;
};

class Screen {
public:
    Screen();

    // Switching to text keeps a text screen as it is and blanks one that showed graphics.
    void setTextMode();
    // Switching to graphics always starts from a dark screen.
    void setGraphicsMode();
    ScreenMode mode() const { return mode_; }

    // Rows and columns count from 1, as on the screen.
    void locate(int16_t row, int16_t column);
    void print(std::string_view text);
    // Rows first to last filled with blanks as printing 80 blanks from column 1 of each
    // would fill them, cursor and all, but a row at a time rather than cell by cell.
    void blankRows(int16_t first, int16_t last);
    void endLine();
    int16_t cursorRow() const { return row_; }
    int16_t cursorColumn() const;
    void setCursorVisibility(CursorVisibility visibility) { cursorVisibility_ = visibility; }
    CursorVisibility cursorVisibility() const { return cursorVisibility_; }

    void setForeground(std::uint8_t colour);
    void setBackground(std::uint8_t colour);
    void setBorder(std::uint8_t colour);
    std::uint8_t foreground() const { return foreground_; }
    std::uint8_t background() const { return background_; }
    std::uint8_t border() const { return border_; }
    void clear();

    // The code shown at a cell: on the graphics screen the character last printed there, or 0.
    std::uint8_t codeAt(int16_t row, int16_t column) const;
    const Cell& cellAt(int16_t row, int16_t column) const;
    // The code a reader finds at a cell: codeAt, except where an image that stands for a
    // character lies whole over cells where nothing but blanks was printed; there the cell
    // nearest the image, the one of its middle pixel, reads as that character.
    std::uint8_t readableCodeAt(int16_t row, int16_t column) const;
    // True for a lit pixel of such an image, which a reader takes in as its character.
    bool pixelReadAsCharacter(int16_t x, int16_t y) const;

    void setPixel(int16_t x, int16_t y);
    bool pixel(int16_t x, int16_t y) const;
    void drawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    Image capture(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;
    void putXor(int16_t x, int16_t y, const Image& image);

    // Whole-state access for the hand-over between programs. It carries the pixels, not the
    // characters images stand for: programs hand over on the text screen.
    struct State {
        ScreenMode mode;
        std::array<Cell, textCellCount> cells;
        std::array<std::uint8_t, textCellCount> graphicsCodes;
        std::vector<std::uint8_t> pixels;
        int16_t row, column;
        CursorVisibility cursorVisibility;
        std::uint8_t foreground, background, border;
    };
    State state() const;
    void restore(const State& state);

    // What changed since the screen was last shown; a new screen is changed whole. Every
    // front end and wrapper is shown the same screens, so the one that shows them (the
    // console, after each present) marks them shown; one that skipped a screen keeps its
    // change until it shows again.
    const ScreenChange& change() const { return change_; }
    // The same with all of each image read as a character that it touches, which then reads
    // otherwise in every cell it lies over: the change as what reads the cells sees it.
    ScreenChange changeAsRead() const;
    void markShown() { change_ = {}; }

private:
    void putCharacter(std::uint8_t code);
    void scrollUp();
    void drawGlyph(int16_t row, int16_t column, std::uint8_t code);
    void changedCells(int16_t firstRow, int16_t lastRow, int16_t firstColumn, int16_t lastColumn);
    void changedPixels(const PixelRect& rect);
    void changedWhole() { change_.whole = true; }
    static std::size_t cellIndex(int16_t row, int16_t column);

    struct PlacedCharacter {
        int16_t x, y;
        Image image;
    };
    bool imageWhole(const PlacedCharacter& placed) const;
    bool readAsCharacter(const PlacedCharacter& placed) const;

    ScreenMode mode_ = ScreenMode::Text;
    std::array<Cell, textCellCount> cells_{};
    std::array<std::uint8_t, textCellCount> graphicsCodes_{};
    std::vector<std::uint8_t> pixels_;
    int16_t row_ = 1;
    int16_t column_ = 1;  // 81 only on row 25, after its last column was printed
    CursorVisibility cursorVisibility_ = CursorVisibility::Shown;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    std::uint8_t border_ = 0;
    // Images that stand for characters, as placed; few, and only on the graphics screen.
    std::vector<PlacedCharacter> placedCharacters_;
    ScreenChange change_ = ScreenChange::everything();
};

}  // namespace console
