#include "frontends/terminal/terminal_front_end.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/printable_text.h"
#include "frontends/terminal/terminal_curses.h"
#include "frontends/terminal/terminal_keys.h"
#include "frontends/terminal/terminal_modes.h"
#include "frontends/terminal/terminal_signals.h"
#include "frontends/terminal/terminal_type.h"
#include "png/screenshot.h"
#include "session/start_failures.h"

namespace console {

namespace {

// Long enough that an escape sequence arrives whole, short enough that Esc feels immediate.
constexpr int escapeDelayMilliseconds = 25;
constexpr int longestEscapeSequence = 32;
const char* const modesSetting = "terminal-modes";
const char* const notesSetting = "terminal-notes";
const char* const endOfExecution = "END OF EXECUTION\n";

// The person's locale says what the terminal understands, as for every program there.
TerminalCharacterSet followLocale() {
    std::setlocale(LC_CTYPE, "");
    return characterSetOfCodeset(nl_langinfo(CODESET));
}

// What endwin would send, prepared now because after a crash nothing may be computed.
// Padding ("$<5>") matters only to terminals too slow to keep up, so it is left out.
std::string restoreSequence() {
    std::string bytes;
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
        const char* capability = tigetstr(name);
        if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) continue;
        for (const char* c = capability; *c != '\0'; ++c) {
            if (c[0] == '$' && c[1] == '<') {
                const char* end = std::strchr(c, '>');
                if (end != nullptr) {
                    c = end;
                    continue;
                }
            }
            bytes += *c;
        }
    }
    return bytes;
}

// Ctrl+S and Ctrl+Q reach the program as keys instead of stopping and starting the output,
// which would freeze the screen. The library keeps these modes as the program's own and
// takes them again after a suspend.
void turnFlowControlOff() {
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
    modes.c_iflag &= ~tcflag_t(IXON | IXOFF);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
    def_prog_mode();
}

bool inputHungUp() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// Sleeps until a key, a hang-up or a caught signal; a change of size is one of them.
void sleepUntilInputOrSignal() {
    pollfd ready[2] = {{STDIN_FILENO, POLLIN, 0}, {signalWakeDescriptor(), POLLIN, 0}};
    if (poll(ready, ready[1].fd >= 0 ? 2 : 1, -1) > 0 && (ready[1].revents & POLLIN) != 0) takeSignalWakes();
}

// A size change while the program was stopped reached the shell, not this program.
void followTerminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
    if (size.ws_row != getmaxy(stdscr) || size.ws_col != getmaxx(stdscr))
        resize_term(size.ws_row, size.ws_col);
}

[[noreturn]] void interrupted() { throw ProgramEnd{interruptedStatus, EndReason::Interrupted, {}}; }

// The notes go to standard error, which is the person's terminal: each line made printable.
std::string printableLines(const std::string& lines) {
    std::string printable;
    for (std::size_t start = 0; start < lines.size();) {
        const auto end = std::min(lines.find('\n', start), lines.size());
        printable += printableText(std::string_view(lines).substr(start, end - start)) + "\n";
        start = end + 1;
    }
    return printable;
}

}  // namespace

std::optional<TerminalSettings> TerminalSettings::read(const CarriedValues& values) {
    if (values.empty()) return std::nullopt;
    const auto text = carriedText(values, modesSetting);
    const auto modes = text ? terminalModesOfText(*text) : std::nullopt;
    if (!modes) throw HandoverError("hand-over: the terminal's modes are missing, malformed or unknown");
    return TerminalSettings{*modes, printableLines(carriedText(values, notesSetting).value_or("")),
                            DeferredFailures::read(values)};
}

void TerminalSettings::write(CarriedValues& values) const {
    carryFrontEndName(values, "terminal");
    values[modesSetting] = terminalModesText(modes);
    if (!notes.empty()) values[notesSetting] = notes;
    failures.write(values);
}

TerminalFrontEnd::TerminalFrontEnd(const std::optional<TerminalSettings>& carried) {
    const bool carriedOn = carried.has_value();
    if (carriedOn) {
        originalModes_ = carried->modes;
        notes_ = TerminalNotes(carried->notes);
        failures_ = carried->failures;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw CommandLineError("--console=terminal needs a terminal on standard input and output");
    if (!carriedOn && tcgetattr(STDIN_FILENO, &originalModes_) != 0)
        throw CommandLineError("--console=terminal: the terminal's modes cannot be read");
    takeTerminal(carriedOn);
}

TerminalFrontEnd::~TerminalFrontEnd() { giveTerminalBack(); }

void TerminalFrontEnd::takeTerminal(bool carriedOn) {
    const TerminalCharacterSet characters = followLocale();
    if (const auto refusal = terminalTypeRefusal()) throw CommandLineError(*refusal);
    // Before the library starts, so that it leaves these signals to this front end.
    catchTerminalSignals();
    terminal_ = newterm(nullptr, stdout, stdin);
    if (terminal_ == nullptr) {
        releaseTerminalSignals();
        const char* type = std::getenv("TERM");
        throw CommandLineError("--console=terminal: the terminal type '" +
                               printableText(type != nullptr ? type : "") + "' is unknown");
    }
    set_term(terminal_);
    taken_ = true;
    wakeOnResize();
    painter_.start(characters);
    notes_.learnTitle(characters);
    setModes(carriedOn);
    armRestore();
}

void TerminalFrontEnd::setModes(bool carriedOn) {
    cbreak();
    noecho();
    nonl();
    turnFlowControlOff();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(escapeDelayMilliseconds);
    // Input is read only once poll says it is there.
    wtimeout(stdscr, 0);
    if (carriedOn) {
        // The terminal still shows the screen the program before handed over. Every cell is
        // written over in place, without clearing first, so nothing flickers.
        clearok(curscr, FALSE);
        clearok(newscr, FALSE);
        clearok(stdscr, FALSE);
        redrawwin(stdscr);
    }
}

// After a crash the terminal's modes, its screen and the title are the person's again.
void TerminalFrontEnd::armRestore() {
    armEmergencyRestore(notes_.titleRestore() + restoreSequence(), originalModes_);
}

void TerminalFrontEnd::giveTerminalBack() {
    if (!taken_) return;
    taken_ = false;
    disarmEmergencyRestore();
    notes_.giveTitleBack();
    endwin();
    // The library restores the modes it found, which in a chained program are the modes of
    // the program before; the person's own are the ones carried from the first.
    tcsetattr(STDIN_FILENO, TCSADRAIN, &originalModes_);
    delscreen(terminal_);
    terminal_ = nullptr;
    releaseTerminalSignals();
}

// The screen stays as it is while the program waits for a key, so what a resize, a resume
// or the screenshot key needs is read from it then; it is not copied.
void TerminalFrontEnd::present(const Screen& screen) {
    presented_ = &screen;
    painter_.changed(screen.changeAsRead());
    draw();
}

std::optional<Key> TerminalFrontEnd::waitForKey() {
    for (;;) {
        const std::optional<Key> key = takeInput();
        if (!key) {
            sleepUntilInputOrSignal();
            continue;
        }
        if (fits_) return key;
        // The student could not see what the key would do.
        ::beep();
    }
}

// Acts on what arrived that is the front end's own: a stop, a suspend, a change of size,
// the screenshot key. The next key for the program, or nothing once no input is waiting.
std::optional<Key> TerminalFrontEnd::takeInput() {
    for (;;) {
        if (stopRequested()) interrupted();
        if (takeSuspendRequest()) {
            suspend();
            continue;
        }
        wint_t value = 0;
        const int got = wget_wch(stdscr, &value);
        if (got == ERR) {
            if (inputHungUp()) interrupted();
            return std::nullopt;
        }
        if (got == KEY_CODE_YES && value == KEY_RESIZE) {
            clearok(curscr, TRUE);
            draw();
            continue;
        }
        const Key key =
            got == OK && value == keys::escape.character
                ? keyAfterEscape()
                : keyOfTerminalInput(got == KEY_CODE_YES ? TerminalInput::KeyCode : TerminalInput::Character,
                                     std::uint32_t(value));
        if (key != screenshotKey) return key;
        takePicture();
    }
}

// The library gives Esc alone when the escape delay passed, or together with what followed
// it when that was no key it knows. What followed is then the rest of one key, such as Alt+1
// or an unknown function key, and must not arrive as keys of its own.
Key TerminalFrontEnd::keyAfterEscape() {
    wint_t next = 0;
    int got = wget_wch(stdscr, &next);
    Key key = keys::escape;
    if (got != ERR) {
        key = unlistedKey;
        // A control sequence ends with its final character, one from @ to ~.
        const bool controlSequence = got == OK && next == '[';
        if (got == OK && (next == '[' || next == 'O')) {
            for (int read = 0; read < longestEscapeSequence; ++read) {
                got = wget_wch(stdscr, &next);
                if (got == ERR || !controlSequence || (got == OK && next >= '@' && next <= '~')) break;
            }
        }
    }
    return key;
}

// Said at once where the screen is not disturbed; a picture that could not be saved does not
// end the session, but is told again at the end, where it makes the status a failure.
void TerminalFrontEnd::takePicture() {
    if (presented_ == nullptr) return;
    const Screenshot picture = takeScreenshot(renderPixels(*presented_), program_invocation_short_name);
    notes_.tellNow(picture.line);
    if (picture.saved)
        notes_.tellAtTheEnd(picture.line);
    else
        failures_.add(picture.line);
    armRestore();
    draw();
}

void TerminalFrontEnd::discardTypeAhead() {
    while (takeInput()) {
    }
}

void TerminalFrontEnd::beep() { ::beep(); }

bool TerminalFrontEnd::screenHidden() { return presented_ != nullptr && !fits_; }

void TerminalFrontEnd::prepareHandover(const std::string&, Handover& handover) {
    Screen next;
    next.restore(handover.screen);
    present(next);
    presented_ = nullptr;
    // Each program gives back the title it changed; the notes stay for the end.
    notes_.giveTitleBack();
    TerminalSettings{originalModes_, notes_.waiting(), failures_}.write(handover.carried);
    std::fflush(stdout);
}

std::string TerminalFrontEnd::finish(const Screen&, EndReason reason) {
    giveTerminalBack();
    notes_.showWaiting();
    // The program's last screen went with the alternate screen; this line tells the person
    // how it ended.
    if (reason == EndReason::Ended) {
        std::fputs(endOfExecution, stdout);
        std::fflush(stdout);
    }
    return failures_.lines();
}

void TerminalFrontEnd::suspend() {
    endwin();
    tcsetattr(STDIN_FILENO, TCSADRAIN, &originalModes_);
    suspendUntilContinued();
    // The next refresh takes the library's modes and the alternate screen back.
    followTerminalSize();
    clearok(curscr, TRUE);
    draw();
}

void TerminalFrontEnd::draw() {
    if (presented_ != nullptr) fits_ = painter_.paint(*presented_, notes_.lineBelowScreen());
}

}  // namespace console
