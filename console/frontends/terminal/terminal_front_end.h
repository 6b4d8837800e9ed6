// The front end for a text terminal, locally or over ssh: the screen in its characters and
// colours, the keyboard, and the bell. A chain of programs shares one take-over of the
// terminal: the first takes it, each hands it on, and only the last gives it back.
#pragma once

#include <termios.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "frontends/terminal/terminal_characters.h"
#include "frontends/terminal/terminal_colours.h"
#include "frontends/terminal/terminal_layout.h"
#include "session/carried_values.h"
#include "session/front_end.h"

// The terminal library's own type, kept out of this header with the rest of its names.
struct screen;

namespace console {

// What the program before carried on: the terminal's modes from before the first program
// took it, and the notes for standard error that wait until it is given back.
struct TerminalSettings {
    termios modes{};
    std::string notes;

    // Nothing for a program started on its own (nothing carried). Throws HandoverError when
    // the modes are missing or malformed.
    static std::optional<TerminalSettings> read(const CarriedValues& values);
    void write(CarriedValues& values) const;
};

class TerminalFrontEnd : public FrontEnd {
public:
    // Takes the terminal over, or carries on from the program before when the settings
    // say so. Throws CommandLineError or HandoverError when it cannot.
    explicit TerminalFrontEnd(const std::optional<TerminalSettings>& carried);
    ~TerminalFrontEnd() override;
    TerminalFrontEnd(const TerminalFrontEnd&) = delete;
    TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

    void present(const Screen& screen) override;
    // Ends the program on Ctrl+C, a hang-up or SIGTERM; suspends it on Ctrl+Z.
    std::optional<Key> waitForKey() override;
    void discardTypeAhead() override;
    void beep() override;
    // Leaves the terminal as it is, showing the screen handed over, for the next program.
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    // Gives the terminal back as it was before the first program took it.
    std::string finish(const Screen& screen, EndReason reason) override;

private:
    void takeTerminal(bool carriedOn);
    void giveTerminalBack();
    void suspend();
    Key keyAfterEscape();
    void draw();
    void drawScreen(const Screen& screen, TerminalPlacement placement);
    void drawMargin(const Screen& screen, TerminalPlacement placement, int16_t lines, int16_t columns);
    void drawScreenshotNote(TerminalPlacement placement, int16_t lines, int16_t columns);
    void drawTooSmall(int16_t lines, int16_t columns);
    // Says where the screenshot went at once, where the screen is not disturbed: in the
    // terminal's title and on the line below the screen; and after the end as always.
    void tellScreenshot(const std::string& line);
    void restoreTitle();
    void showCursor(bool shown);
    void putCell(int16_t line, int16_t column, const TerminalGlyph& glyph, std::uint8_t foreground,
                 std::uint8_t background);
    int colourPairOf(const TerminalCellColours& colours);

    termios originalModes_{};
    ::screen* terminal_ = nullptr;
    bool taken_ = false;
    bool fits_ = false;
    std::optional<bool> cursorShown_;
    TerminalColourDepth depth_ = TerminalColourDepth::None;
    TerminalCharacterSet characters_ = TerminalCharacterSet::Utf8;
    std::map<std::pair<int, int>, int> colourPairs_;
    int nextColourPair_ = 1;
    // The screen last presented, which stays unchanged until the next present.
    const Screen* presented_ = nullptr;
    // What goes before and after a title; empty where the terminal has no title.
    std::pair<std::string, std::string> titleSequences_;
    bool titleChanged_ = false;
    std::string screenshotNote_;
};

}  // namespace console
