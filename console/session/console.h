// The console services the programs use: text and graphics screen, keyboard, beep,
// numbers on the screen, chaining and ending.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/single.h"
#include "session/front_end.h"
#include "session/handover.h"
#include "session/reading_layout.h"

namespace console {

class Console {
public:
    Console(FrontEnd& frontEnd, Screen& screen);

    const Screen& screen() const { return screen_; }

    void setTextScreen() { screen_.setTextMode(); }
    void setGraphicsScreen() { screen_.setGraphicsMode(); }
    // All textRows rows are the program's; there is no label line to turn off.
    void functionKeyLabelsOff() {}
    void hideCursor() { screen_.setCursorVisibility(CursorVisibility::Hidden); }
    void locate(int16_t row, int16_t column) { screen_.locate(row, column); }
    void print(std::string_view text) { screen_.print(text); }
    void printAt(int16_t row, int16_t column, std::string_view text);
    // As printing 80 blanks at column 1 of each row from first to last.
    void blankRows(int16_t first, int16_t last) { screen_.blankRows(first, last); }
    // Prints and ends the line; on the last row the screen scrolls up.
    void printLine(std::string_view text = {});
    // The number text followed by one blank.
    void printNumber(Single value);
    int16_t cursorColumn() const { return screen_.cursorColumn(); }
    std::uint8_t codeAt(int16_t row, int16_t column) const { return screen_.codeAt(row, column); }
    void setColours(std::uint8_t foreground, std::uint8_t background);
    void setBorder(std::uint8_t colour) { screen_.setBorder(colour); }
    void clearScreen() { screen_.clear(); }

    void setPixel(int16_t x, int16_t y) { screen_.setPixel(x, y); }
    void drawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { screen_.drawLine(x1, y1, x2, y2); }
    Image capture(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
        return screen_.capture(x1, y1, x2, y2);
    }
    void putXor(int16_t x, int16_t y, const Image& image) { screen_.putXor(x, y, image); }

    // Waits for a key: one character, or the zero character and a scan code. When no key
    // will ever come, the program ends here.
    std::string waitForKey();
    // The same for a question that accepts only these keys, which the front end may offer.
    std::string waitForKey(std::span<const Key> accepted);
    void discardTypeAhead() { frontEnd_.discardTypeAhead(); }
    // Where the program's screens hold parts read as a whole, for what reads them to a person.
    void setReadingLayout(const ReadingLayout& layout) { frontEnd_.setReadingLayout(layout); }
    void beep() { frontEnd_.beep(); }

    // Starts the named program of the package with this state and the screen as it
    // stands; this program ends here.
    [[noreturn]] void chain(const std::string& program, const StateRecord& state);
    [[noreturn]] void endProgram() { throw ProgramEnd{0, EndReason::Ended, {}}; }

private:
    FrontEnd& frontEnd_;
    Screen& screen_;
};

}  // namespace console
