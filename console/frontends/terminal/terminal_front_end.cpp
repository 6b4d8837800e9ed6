#include "frontends/terminal/terminal_front_end.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "core/decimal_digits.h"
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
const char* const bellSetting = "terminal-bell";
const char* const sizeSetting = "terminal-size-before";
const char* const endOfExecution = "END OF EXECUTION\n";

// The person's locale says what the terminal understands, as for every program there, and
// the terminal type which characters it can show.
TerminalCharacterSet followLocale() {
    std::setlocale(LC_CTYPE, "");
    const char* type = std::getenv("TERM");
    return characterSetOf(nl_langinfo(CODESET), type != nullptr ? type : "");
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

// The terminal's size as the hand-over carries it: "24 80".
std::string terminalSizeText(const TerminalSize& size) {
    return std::to_string(size.lines) + " " + std::to_string(size.columns);
}

std::optional<TerminalSize> terminalSizeOfText(const std::string& text) {
    const auto blank = text.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const auto lines = decimalValue(std::string_view(text).substr(0, blank), 4);
    const auto columns = decimalValue(std::string_view(text).substr(blank + 1), 4);
    if (!lines || !columns || *lines == 0 || *columns == 0) return std::nullopt;
    return TerminalSize{*lines, *columns};
}

// The window-size request of xterm, which several terminal emulators carry out too.
std::string sizeRequest(const TerminalSize& size) {
    return "\x1b[8;" + std::to_string(size.lines) + ";" + std::to_string(size.columns) + "t";
}

// At least the screen's size, as large as the terminal otherwise.
TerminalSize grownSize(const TerminalSize& size) {
    return {std::max(size.lines, int(textRows)), std::max(size.columns, int(textColumns))};
}

std::optional<TerminalSize> terminalSizeNow() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return std::nullopt;
    return TerminalSize{size.ws_row, size.ws_col};
}

// A terminal that places its cursor with a control sequence passes over one it does not
// carry out, so the request may be sent to it.
bool takesControlSequences() {
    const char* cursorAddress = tigetstr("cup");
    return cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1) &&
           std::strncmp(cursorAddress, "\x1b[", 2) == 0;
}

// How long a terminal that grows may take, through its window manager, before the screen is
// first painted; one that does not grow shows its message of a too small terminal after it.
constexpr int growthMilliseconds = 300;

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
    const auto bell = carriedText(values, bellSetting);
    if (bell && *bell != "visible") throw HandoverError("hand-over: the terminal's bell is unknown");
    const auto size = carriedText(values, sizeSetting);
    std::optional<TerminalSize> sizeBefore;
    if (size) {
        sizeBefore = terminalSizeOfText(*size);
        if (!sizeBefore) throw HandoverError("hand-over: the terminal's size before is malformed");
    }
    return TerminalSettings{*modes, printableLines(carriedText(values, notesSetting).value_or("")),
                            DeferredFailures::read(values),
                            bell ? TerminalBell::Visible : TerminalBell::Audible, sizeBefore};
}

void TerminalSettings::write(CarriedValues& values) const {
    carryFrontEndName(values, "terminal");
    values[modesSetting] = terminalModesText(modes);
    if (!notes.empty()) values[notesSetting] = notes;
    if (bell == TerminalBell::Visible) values[bellSetting] = "visible";
    if (sizeBefore) values[sizeSetting] = terminalSizeText(*sizeBefore);
    failures.write(values);
}

TerminalFrontEnd::TerminalFrontEnd(const std::optional<TerminalSettings>& carried,
                                   const Screen::State* handedOverScreen, TerminalBell bell)
    : bell_(bell) {
    const bool carriedOn = carried.has_value();
    if (carriedOn) {
        originalModes_ = carried->modes;
        notes_ = TerminalNotes(carried->notes);
        failures_ = carried->failures;
        bell_ = carried->bell;
        sizeBefore_ = carried->sizeBefore;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw CommandLineError("--console=terminal needs a terminal on standard input and output");
    if (!carriedOn && tcgetattr(STDIN_FILENO, &originalModes_) != 0)
        throw CommandLineError("--console=terminal: the terminal's modes cannot be read");
    takeTerminal(carriedOn ? handedOverScreen : nullptr);
    if (!carriedOn) askToGrow();
}

TerminalFrontEnd::~TerminalFrontEnd() { giveTerminalBack(); }

void TerminalFrontEnd::takeTerminal(const Screen::State* handedOverScreen) {
    const TerminalCharacterSet characters = followLocale();
    if (const auto refusal = terminalTypeRefusal()) throw CommandLineError(*refusal);
    // Before the library starts, so that it leaves these signals to this front end.
    catchTerminalSignals();
    const int outputDescriptor = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    output_ = outputDescriptor >= 0 ? fdopen(outputDescriptor, "w") : nullptr;
    terminal_ = output_ != nullptr ? newterm(nullptr, output_, stdin) : nullptr;
    if (terminal_ == nullptr) {
        if (output_ != nullptr) std::fclose(output_);
        output_ = nullptr;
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
    setModes();
    if (handedOverScreen != nullptr) takeTheScreenAsItStands(*handedOverScreen);
    // It sends what the library holds for the terminal at once, which for a program carrying
    // on must have gone nowhere first.
    keypad(stdscr, TRUE);
    armRestore();
}

void TerminalFrontEnd::setModes() {
    cbreak();
    noecho();
    nonl();
    turnFlowControlOff();
    intrflush(stdscr, FALSE);
    set_escdelay(escapeDelayMilliseconds);
    // Input is read only once poll says it is there.
    wtimeout(stdscr, 0);
}

// The terminal still shows the screen the program before handed over, on the alternate
// screen, painted as this program paints it. The library would begin by switching to the
// alternate screen again, which clears it on xterm, and by drawing every cell; so its first
// update goes nowhere and leaves it knowing what the terminal shows, and the first screen
// of this program sends only what differs.
void TerminalFrontEnd::takeTheScreenAsItStands(const Screen::State& shown) {
    const int terminal = fileno(output_);
    const int kept = fcntl(terminal, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && nowhere >= 0 && dup2(nowhere, terminal) >= 0) {
        // The whole update, even with keys waiting.
        typeahead(-1);
        Screen screen;
        screen.restore(shown);
        painter_.paint(screen, std::string());
        typeahead(STDIN_FILENO);
        dup2(kept, terminal);
        // Where the cursor stands is known again only once it is placed.
        int line = 0;
        int column = 0;
        getyx(curscr, line, column);
        mvcur(-1, -1, line, column);
        // The library sends the move through standard output's stream, not its own.
        std::fflush(stdout);
    }
    for (const int descriptor : {kept, nowhere})
        if (descriptor >= 0) close(descriptor);
}

// After a crash the terminal's modes, its screen, its size and the title are the person's again.
void TerminalFrontEnd::armRestore() {
    armEmergencyRestore(
        notes_.titleRestore() + restoreSequence() + (sizeBefore_ ? sizeRequest(*sizeBefore_) : ""),
        originalModes_);
}

// A terminal smaller than the screen, as the 80 x 24 of most terminal windows, is asked once,
// at the first program, to grow; the size it had is given back by the last, if it grew for
// the asking.
void TerminalFrontEnd::askToGrow() {
    const TerminalSize size{getmaxy(stdscr), getmaxx(stdscr)};
    if (grownSize(size) == size || !takesControlSequences()) return;
    const std::string request = sizeRequest(grownSize(size));
    std::fputs(request.c_str(), output_);
    std::fflush(output_);
    // The answer is a change of size, which wakes the wait as every caught signal does.
    pollfd resized{signalWakeDescriptor(), POLLIN, 0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(growthMilliseconds);
    while (resized.fd >= 0 && terminalSizeNow() != grownSize(size)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        // The signal itself may end the poll before its byte is there.
        const int woken = poll(&resized, 1, int(left.count()));
        if (woken == 0 || (woken < 0 && errno != EINTR)) return;
        takeSignalWakes();
    }
    if (resized.fd < 0) return;
    sizeBefore_ = size;
    armRestore();
}

// Only while the terminal still has the size it was asked for: one the person has made
// another size since stays as they made it.
void TerminalFrontEnd::giveTheSizeBack() {
    if (!sizeBefore_ || terminalSizeNow() != grownSize(*sizeBefore_)) return;
    std::fputs(sizeRequest(*sizeBefore_).c_str(), stdout);
    std::fflush(stdout);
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
    giveTheSizeBack();
    delscreen(terminal_);
    terminal_ = nullptr;
    std::fclose(output_);
    output_ = nullptr;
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
        beep();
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
        const int got = wgetch(stdscr);
        if (got == ERR) {
            if (inputHungUp()) interrupted();
            return std::nullopt;
        }
        if (got == KEY_RESIZE) {
            clearok(curscr, TRUE);
            draw();
            continue;
        }
        const Key key = got >= KEY_MIN                  ? keyOfTerminalInput(TerminalInput::KeyCode, got)
                        : got == keys::escape.character ? keyAfterEscape()
                                                        : characterKey(got);
        if (key != screenshotKey) return key;
        takePicture();
    }
}

// The library gives Esc alone when the escape delay passed, or together with what followed
// it when that was no key it knows. What followed is then the rest of one key, such as Alt+1
// or an unknown function key, and must not arrive as keys of its own.
Key TerminalFrontEnd::keyAfterEscape() {
    int next = wgetch(stdscr);
    if (next == ERR) return keys::escape;
    // Alt with a character beyond ASCII: the rest of that character too.
    if (next >= 0x80 && next < KEY_MIN) characterKey(next);
    // A control sequence ends with its final character, one from @ to ~.
    if (next == '[' || next == 'O') {
        const bool controlSequence = next == '[';
        for (int read = 0; read < longestEscapeSequence; ++read) {
            next = wgetch(stdscr);
            if (next == ERR || !controlSequence || (next >= '@' && next <= '~')) break;
        }
    }
    return unlistedKey;
}

// The library's reading of wide characters drops a byte the locale cannot read, leaving no
// key at all; so the bytes are read one by one, and each character the locale reads, or
// each byte it cannot, is one key.
Key TerminalFrontEnd::characterKey(int firstByte) {
    if (firstByte < 0x80) return keyOfTerminalInput(TerminalInput::Character, std::uint32_t(firstByte));
    std::mbstate_t state{};
    char byte = char(firstByte);
    for (int read = 1;; ++read) {
        wchar_t character = 0;
        const std::size_t size = std::mbrtowc(&character, &byte, 1, &state);
        if (size == std::size_t(-2) && read < MB_LEN_MAX) {
            // The rest of a character arrives with its first byte, or at once after it.
            wtimeout(stdscr, escapeDelayMilliseconds);
            const int next = wgetch(stdscr);
            wtimeout(stdscr, 0);
            if (next != ERR && next < 0x100) {
                byte = char(next);
                continue;
            }
            if (next != ERR) ungetch(next);
            return unlistedKey;
        }
        if (size == std::size_t(-1) || size == std::size_t(-2)) {
            // A byte that cannot go on a character may begin the next.
            if (read > 1) ungetch(static_cast<unsigned char>(byte));
            return unlistedKey;
        }
        return keyOfTerminalInput(TerminalInput::Character, std::uint32_t(character));
    }
}

// Said at once where the screen is not disturbed, and on standard error at the end; a picture
// that could not be saved does not end the session, but makes the status a failure.
void TerminalFrontEnd::takePicture() {
    if (presented_ == nullptr) return;
    const Screenshot picture = takeScreenshot(renderPixels(*presented_), program_invocation_short_name);
    notes_.tellNow(picture.line);
    // Told once on standard error, at the end, the one way whether saved or not.
    notes_.tellAtTheEnd(picture.line);
    if (!picture.saved) failures_.add(picture.line);
    armRestore();
    draw();
}

void TerminalFrontEnd::discardTypeAhead() {
    while (takeInput()) {
    }
}

void TerminalFrontEnd::beep() {
    // Where the terminal cannot flash, the library rings the bell instead.
    if (bell_ == TerminalBell::Visible)
        flash();
    else
        ::beep();
}

bool TerminalFrontEnd::screenHidden() { return presented_ != nullptr && !fits_; }

void TerminalFrontEnd::prepareHandover(const std::string&, Handover& handover) {
    Screen next;
    next.restore(handover.screen);
    // As the next program paints it when it takes the terminal: the note's line belongs to
    // the title, which each program gives back; the notes stay for the end.
    painter_.paint(next, std::string());
    presented_ = nullptr;
    notes_.giveTitleBack();
    TerminalSettings{originalModes_, notes_.waiting(), failures_, bell_, sizeBefore_}.write(handover.carried);
    std::fflush(output_);
    std::fflush(stdout);
    holdStopSignals();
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
    return {};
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
