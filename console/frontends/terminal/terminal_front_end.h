// The front end for a text terminal, locally or over ssh: the screen in its characters and
// colours, the keyboard, and the bell. A chain of programs shares one take-over of the
// terminal: the first takes it, each hands it on, and only the last gives it back.
#pragma once

#include <termios.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "frontends/terminal/terminal_notes.h"
#include "frontends/terminal/terminal_painter.h"
#include "session/carried_values.h"
#include "session/deferred_failures.h"
#include "session/front_end.h"

// The terminal library's own type, kept out of this header with the rest of its names.
struct screen;

namespace console {

// How a refused key is answered: the terminal's bell, or a flash of its screen for a
// terminal whose bell is muted.
enum class TerminalBell : std::uint8_t { Audible, Visible };

struct TerminalSize {
    int lines = 0;
    int columns = 0;
    bool operator==(const TerminalSize&) const = default;
};

// What the program before carried on: the terminal's modes from before the first program
// took it, the notes for standard error that wait until it is given back, the failures
// to tell at the end, the bell, and the size the terminal was asked to grow from.
struct TerminalSettings {
    termios modes{};
    std::string notes;
    DeferredFailures failures;
    TerminalBell bell = TerminalBell::Audible;
    std::optional<TerminalSize> sizeBefore;

    // Nothing for a program started on its own (nothing carried). Throws HandoverError when
    // the modes are missing or malformed.
    static std::optional<TerminalSettings> read(const CarriedValues& values);
    void write(CarriedValues& values) const;
};

class TerminalFrontEnd : public FrontEnd {
public:
    // Takes the terminal over, or carries on from the program before when the settings
    // say so, with the screen it handed over still shown; the bell is the command line's
    // for a program started on its own. Throws CommandLineError or HandoverError when it
    // cannot.
    TerminalFrontEnd(const std::optional<TerminalSettings>& carried, const Screen::State* handedOverScreen,
                     TerminalBell bell);
    ~TerminalFrontEnd() override;
    TerminalFrontEnd(const TerminalFrontEnd&) = delete;
    TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

    void present(const Screen& screen) override;
    // Ends the program on Ctrl+C, a hang-up or SIGTERM; suspends it on Ctrl+Z.
    std::optional<Key> waitForKey() override;
    // Also follows a change of size, a stop or a suspend that came meanwhile, and takes the
    // pictures asked for.
    void discardTypeAhead() override;
    void beep() override;
    // While the terminal is too small for the screen.
    bool screenHidden() override;
    // Leaves the terminal as it is, showing the screen handed over, for the next program.
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    // The pictures of the chain that could not be saved, told already with the others.
    bool failedAlongTheWay() override { return !failures_.lines().empty(); }
    // Gives the terminal back as it was before the first program took it, and tells on
    // standard error what became of each picture, signed by the program that took it.
    std::string finish(const Screen& screen, EndReason reason) override;

private:
    void takeTerminal(const Screen::State* handedOverScreen);
    void setModes();
    void takeTheScreenAsItStands(const Screen::State& shown);
    void askToGrow();
    void giveTheSizeBack();
    void giveTerminalBack();
    void armRestore();
    void suspend();
    std::optional<Key> takeInput();
    Key keyAfterEscape();
    Key characterKey(int firstByte);
    void takePicture();
    void draw();

    termios originalModes_{};
    // The library's own way to the terminal, so that its output can be sent nowhere for a while.
    std::FILE* output_ = nullptr;
    ::screen* terminal_ = nullptr;
    TerminalBell bell_ = TerminalBell::Audible;
    std::optional<TerminalSize> sizeBefore_;
    bool taken_ = false;
    bool fits_ = false;
    TerminalPainter painter_;
    TerminalNotes notes_;
    DeferredFailures failures_;
    // The screen last presented, which stays unchanged until the next present.
    const Screen* presented_ = nullptr;
};

}  // namespace console
