#include "frontends/terminal/terminal_painter.h"

#include <cwchar>
#include <vector>

#include "core/screen_pixels.h"
#include "frontends/terminal/terminal_braille.h"
#include "frontends/terminal/terminal_curses.h"

namespace console {

namespace {

const cchar_t* lineDrawingOf(LinePiece piece) {
    switch (piece) {
        case LinePiece::VerticalLine:
            return WACS_VLINE;
        case LinePiece::HorizontalLine:
            return WACS_HLINE;
        case LinePiece::UpperLeftCorner:
            return WACS_ULCORNER;
        case LinePiece::UpperRightCorner:
            return WACS_URCORNER;
        case LinePiece::LowerLeftCorner:
            return WACS_LLCORNER;
        case LinePiece::LowerRightCorner:
            return WACS_LRCORNER;
        case LinePiece::LeftTee:
            return WACS_LTEE;
        case LinePiece::RightTee:
            return WACS_RTEE;
        case LinePiece::BottomTee:
            return WACS_BTEE;
        case LinePiece::TopTee:
            return WACS_TTEE;
        case LinePiece::Cross:
            return WACS_PLUS;
        case LinePiece::None:
            break;
    }
    return nullptr;
}

}  // namespace

void TerminalPainter::start(TerminalCharacterSet characters) {
    characters_ = characters;
    if (has_colors()) {
        start_color();
        // Pair 0 then means the terminal's own colours, which the library returns to after
        // every update, so that each update ends with a short reset.
        use_default_colors();
        depth_ = colourDepthOf(COLORS);
    }
}

bool TerminalPainter::paint(const Screen& screen, const std::string& lineBelow) {
    lines_ = int16_t(getmaxy(stdscr));
    columns_ = int16_t(getmaxx(stdscr));
    const TerminalPlacement placement = placementIn(lines_, columns_);
    // Only the screen's change is painted over what the terminal shows, unless what is around
    // it moved or changed: a new screen, a resize, the message of a terminal too small.
    const bool whole = pending_.whole || painted_ != &screen || !paintedFits_ || lines_ != paintedLines_ ||
                       columns_ != paintedColumns_ || lineBelow != paintedLineBelow_;
    if (placement.fits) {
        if (whole) {
            paintMargin(screen, placement);
            paintLineBelow(lineBelow, placement);
        }
        paintScreen(screen, placement,
                    whole ? ScreenChange::everything().cellsReached() : pending_.cellsReached());
        // A screen not painted keeps its change for the paint that shows it.
        pending_ = {};
    } else {
        paintTooSmall();
    }
    painted_ = &screen;
    paintedFits_ = placement.fits;
    paintedLines_ = lines_;
    paintedColumns_ = columns_;
    paintedLineBelow_ = lineBelow;
    wnoutrefresh(stdscr);
    doupdate();
    return placement.fits;
}

void TerminalPainter::paintScreen(const Screen& screen, TerminalPlacement placement, const CellRange& cells) {
    const bool text = screen.mode() == ScreenMode::Text;
    for (int16_t row = cells.firstRow; row <= cells.lastRow; ++row) {
        for (int16_t column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            const auto line = int16_t(placement.top + row - 1);
            const auto at = int16_t(placement.left + column - 1);
            if (text) {
                const Cell& cell = screen.cellAt(row, column);
                putCell(line, at, glyphOfCode(cell.code, characters_), cell.foreground, cell.background);
            } else {
                putCell(line, at, graphicsCellGlyph(screen, row, column, characters_), graphicsLitColour,
                        graphicsDarkColour);
            }
        }
    }
    const bool cursorShown = text && screen.cursorVisibility() == CursorVisibility::Shown;
    showCursor(cursorShown);
    if (cursorShown)
        wmove(stdscr, placement.top + screen.cursorRow() - 1, placement.left + screen.cursorColumn() - 1);
}

void TerminalPainter::paintMargin(const Screen& screen, TerminalPlacement placement) {
    const std::uint8_t surround = surroundColourOf(screen);
    for (int16_t line = 0; line < lines_; ++line) {
        const bool besideScreen = line >= placement.top && line < placement.top + textRows;
        for (int16_t column = 0; column < columns_; ++column) {
            if (besideScreen && column == placement.left) column = int16_t(column + textColumns);
            if (column >= columns_) break;
            putCell(line, column, TerminalGlyph{}, surround, surround);
        }
    }
}

// Below the screen, where the program never draws, for as long as the program runs.
void TerminalPainter::paintLineBelow(const std::string& line, TerminalPlacement placement) {
    if (line.empty() || placement.top + textRows >= lines_) return;
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    paintText(placement.top + textRows, placement.left, line);
}

void TerminalPainter::paintTooSmall() {
    werase(stdscr);
    const std::vector<std::string> message = tooSmallMessage(lines_, columns_);
    const int first = lines_ > int(message.size()) ? (lines_ - int(message.size())) / 2 : 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const int width = int(message[i].size());
        paintText(first + int(i), width < columns_ ? (columns_ - width) / 2 : 0, message[i]);
    }
    showCursor(false);
}

// Cut at the right edge.
void TerminalPainter::paintText(int line, int column, const std::string& text) {
    mvwaddnstr(stdscr, line, column, text.c_str(), columns_ - column);
}

void TerminalPainter::showCursor(bool shown) {
    if (cursorShown_ == shown) return;
    cursorShown_ = shown;
    curs_set(shown ? 1 : 0);
    // A hidden cursor is left wherever the last change put it, which saves moving it back.
    leaveok(stdscr, shown ? FALSE : TRUE);
}

void TerminalPainter::putCell(int16_t line, int16_t column, const TerminalGlyph& glyph,
                              std::uint8_t foreground, std::uint8_t background) {
    wchar_t text[CCHARW_MAX + 1] = {wchar_t(glyph.character), L'\0'};
    if (wcwidth(text[0]) != 1) text[0] = L'?';
    TerminalCellColours colours = terminalColoursOf(foreground, background, depth_);
    bool reverse = colours.reverse;
    // A solid cell. With colours it is a blank on the foreground colour, which costs fewer
    // bytes than reverse video: the attribute's switches on and off each send the colours again.
    if (glyph.reverse && depth_ != TerminalColourDepth::None)
        colours.background = colours.foreground;
    else if (glyph.reverse)
        reverse = !reverse;
    attr_t attributes = A_NORMAL;
    if (colours.bold) attributes |= A_BOLD;
    if (reverse) attributes |= A_REVERSE;
    if (const cchar_t* piece = lineDrawingOf(glyph.line)) {
        // The line-drawing set's character, with the attribute that selects that set.
        attr_t pieceAttributes = A_NORMAL;
        short piecePair = 0;
        getcchar(piece, text, &pieceAttributes, &piecePair, nullptr);
        attributes |= pieceAttributes;
    }
    int pair = colourPairOf(colours);
    cchar_t cell;
    setcchar(&cell, text, attributes, 0, &pair);
    // The bottom right cell is written although the library reports that the cursor
    // cannot move on from it.
    mvwadd_wch(stdscr, line, column, &cell);
}

int TerminalPainter::colourPairOf(const TerminalCellColours& colours) {
    if (depth_ == TerminalColourDepth::None) return 0;
    const std::pair<int, int> key{colours.foreground, colours.background};
    if (const auto known = colourPairs_.find(key); known != colourPairs_.end()) return known->second;
    // Past the terminal's last pair a cell takes its default colours.
    if (nextColourPair_ >= COLOR_PAIRS) return 0;
    init_extended_pair(nextColourPair_, colours.foreground, colours.background);
    colourPairs_[key] = nextColourPair_;
    return nextColourPair_++;
}

}  // namespace console
