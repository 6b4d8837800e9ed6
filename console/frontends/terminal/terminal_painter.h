// The screen painted into the terminal: centred, its margin in the border colour and the
// notes' line below it; in a terminal too small for it, a message saying so instead.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/screen.h"
#include "frontends/terminal/terminal_characters.h"
#include "frontends/terminal/terminal_colours.h"
#include "frontends/terminal/terminal_layout.h"

namespace console {

class TerminalPainter {
public:
    // Once the terminal library has started on the terminal: its colours and its ways.
    void start(TerminalCharacterSet characters);
    // What changed on the screen since it was presented before, kept until it is painted.
    void changed(const ScreenChange& change) { pending_.add(change); }
    // Paints and sends what changed. False when the terminal is too small for the screen,
    // which is then hidden behind the message.
    bool paint(const Screen& screen, const std::string& lineBelow);

private:
    void paintScreen(const Screen& screen, TerminalPlacement placement, const CellRange& cells);
    void paintMargin(const Screen& screen, TerminalPlacement placement);
    void paintLineBelow(const std::string& line, TerminalPlacement placement);
    void paintTooSmall();
    void paintText(int line, int column, const std::string& text);
    void showCursor(bool shown);
    void putCell(int16_t line, int16_t column, const TerminalGlyph& glyph, std::uint8_t foreground,
                 std::uint8_t background);
    int colourPairOf(const TerminalCellColours& colours);

    int16_t lines_ = 0;
    int16_t columns_ = 0;
    TerminalCharacterSet characters_ = TerminalCharacterSet::Utf8;
    TerminalColourDepth depth_ = TerminalColourDepth::None;
    std::map<std::pair<int, int>, int> colourPairs_;
    int nextColourPair_ = 1;
    std::optional<bool> cursorShown_;
    // What the terminal shows, so that a paint sends only what differs from it: the screen's
    // change not yet painted, and what the last paint was of and where.
    ScreenChange pending_ = ScreenChange::everything();
    const Screen* painted_ = nullptr;
    bool paintedFits_ = false;
    int16_t paintedLines_ = 0;
    int16_t paintedColumns_ = 0;
    std::string paintedLineBelow_;
};

}  // namespace console
