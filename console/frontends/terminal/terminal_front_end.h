// The front end for a text terminal, locally or over ssh: the screen in its characters and
// colours, the keyboard, and the bell. A chain of programs shares one take-over of the
// terminal: the first takes it, each hands it on, and only the last gives it back.
#pragma once

#include <termios.h>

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

// What the program before carried on: the terminal's modes from before the first program
// took it, the notes for standard error that wait until it is given back, and the failures
// to tell at the end.
struct TerminalSettings {
    termios modes{};
    std::string notes;
    DeferredFailures failures;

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
    // Also follows a change of size, a stop or a suspend that came meanwhile, and takes the
    // pictures asked for.
    void discardTypeAhead() override;
    void beep() override;
    // While the terminal is too small for the screen.
    bool screenHidden() override;
    // Leaves the terminal as it is, showing the screen handed over, for the next program.
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    // Gives the terminal back as it was before the first program took it; returns the
    // pictures that could not be saved.
    std::string finish(const Screen& screen, EndReason reason) override;

private:
    void takeTerminal(bool carriedOn);
    void setModes(bool carriedOn);
    void giveTerminalBack();
    void armRestore();
    void suspend();
    std::optional<Key> takeInput();
    Key keyAfterEscape();
    void takePicture();
    void draw();

    termios originalModes_{};
    ::screen* terminal_ = nullptr;
    bool taken_ = false;
    bool fits_ = false;
    TerminalPainter painter_;
    TerminalNotes notes_;
    DeferredFailures failures_;
    // The screen last presented, which stays unchanged until the next present.
    const Screen* presented_ = nullptr;
};

}  // namespace console
