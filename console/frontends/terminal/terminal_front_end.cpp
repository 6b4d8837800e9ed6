#include "frontends/terminal/terminal_front_end.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>

#include "core/cp437.h"
#include "core/printable_text.h"
#include "frontends/terminal/terminal_braille.h"
#include "frontends/terminal/terminal_curses.h"
#include "frontends/terminal/terminal_keys.h"
#include "frontends/terminal/terminal_modes.h"
#include "frontends/terminal/terminal_signals.h"
#include "frontends/terminal/terminal_type.h"
#include "png/png_file.h"
#include "png/screenshot.h"
#include "session/output_file.h"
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

// xterm's title stack, which terminals without it ignore: the person's title is kept
// before the first change and given back at the end.
const std::string pushTitle = "\x1b[22;2t";
const std::string popTitle = "\x1b[23;2t";

std::string capabilityText(const char* name) {
    const char* capability = tigetstr(name);
    if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) return {};
    return capability;
}

// What goes before and after a title: the terminal's status line where its description
// gives one, else xterm's title sequence where it says it takes it; nothing without either.
std::pair<std::string, std::string> titleSequences() {
    const std::string toStatusLine = capabilityText("tsl");
    const std::string fromStatusLine = capabilityText("fsl");
    if (tigetflag("hs") == 1 && !toStatusLine.empty() && !fromStatusLine.empty())
        return {toStatusLine, fromStatusLine};
    if (tigetflag("XT") == 1) return {"\x1b]2;", "\a"};
    return {};
}

// Control characters would end the title early, and other bytes than ASCII are not the
// locale's when it is not UTF-8.
std::string titleText(const std::string& text, TerminalCharacterSet characters) {
    std::string title;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool shown =
            byte >= ' ' && byte != 127 && (byte < 128 || characters == TerminalCharacterSet::Utf8);
        title += shown ? c : '?';
    }
    return title;
}

void send(const std::string& bytes) {
    std::fputs(bytes.c_str(), stdout);
    std::fflush(stdout);
}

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

// Lines for standard error, which shares the terminal: they wait until it is given back, so
// that they neither garble the screen nor vanish with it, and travel along a chain.
std::string pendingNotes;

void noteForLater(const std::string& line) {
    pendingNotes += printableText(program_invocation_short_name) + ": " + line + "\n";
}

void showPendingNotes() {
    std::fputs(pendingNotes.c_str(), stderr);
    std::fflush(stderr);
    pendingNotes.clear();
}

}  // namespace

std::optional<TerminalSettings> TerminalSettings::read(const CarriedValues& values) {
    if (values.empty()) return std::nullopt;
    const auto text = carriedText(values, modesSetting);
    const auto modes = text ? terminalModesOfText(*text) : std::nullopt;
    if (!modes) throw HandoverError("hand-over: the terminal's modes are missing, malformed or unknown");
    // The notes go to standard error, which is the person's terminal: each line made printable.
    std::string notes;
    const std::string carriedNotes = carriedText(values, notesSetting).value_or("");
    for (std::size_t start = 0; start < carriedNotes.size();) {
        const auto end = std::min(carriedNotes.find('\n', start), carriedNotes.size());
        notes += printableText(std::string_view(carriedNotes).substr(start, end - start)) + "\n";
        start = end + 1;
    }
    return TerminalSettings{*modes, notes};
}

void TerminalSettings::write(CarriedValues& values) const {
    carryFrontEndName(values, "terminal");
    values[modesSetting] = terminalModesText(modes);
    if (!notes.empty()) values[notesSetting] = notes;
}

TerminalFrontEnd::TerminalFrontEnd(const std::optional<TerminalSettings>& carried) {
    const bool carriedOn = carried.has_value();
    if (carriedOn) {
        originalModes_ = carried->modes;
        if (!carried->notes.empty()) pendingNotes = carried->notes;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw CommandLineError("--console=terminal needs a terminal on standard input and output");
    if (!carriedOn && tcgetattr(STDIN_FILENO, &originalModes_) != 0)
        throw CommandLineError("--console=terminal: the terminal's modes cannot be read");
    takeTerminal(carriedOn);
}

TerminalFrontEnd::~TerminalFrontEnd() { giveTerminalBack(); }

void TerminalFrontEnd::takeTerminal(bool carriedOn) {
    characters_ = followLocale();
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
    titleSequences_ = titleSequences();
    if (has_colors()) {
        start_color();
        // Pair 0 then means the terminal's own colours, which the library returns to after
        // every update, so that each update ends with a short reset.
        use_default_colors();
        depth_ = colourDepthOf(COLORS);
    }
    cbreak();
    noecho();
    nonl();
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
    armEmergencyRestore(restoreSequence(), originalModes_);
}

void TerminalFrontEnd::giveTerminalBack() {
    if (!taken_) return;
    taken_ = false;
    disarmEmergencyRestore();
    restoreTitle();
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
    draw();
}

std::optional<Key> TerminalFrontEnd::waitForKey() {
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
            sleepUntilInputOrSignal();
            continue;
        }
        if (got == KEY_CODE_YES && value == KEY_RESIZE) {
            clearok(curscr, TRUE);
            draw();
            continue;
        }
        const Key key =
            got == OK && value == 27
                ? keyAfterEscape()
                : keyOfTerminalInput(got == KEY_CODE_YES ? TerminalInput::KeyCode : TerminalInput::Character,
                                     std::uint32_t(value));
        if (key == screenshotKey) {
            if (presented_ == nullptr) continue;
            const Screenshot picture =
                takeScreenshot(renderPixels(*presented_), program_invocation_short_name);
            if (!picture.saved) throw ProgramEnd{fileFailureStatus, EndReason::Failed, picture.line};
            tellScreenshot(picture.line);
            continue;
        }
        if (fits_) return key;
        // The student could not see what the key would do.
        ::beep();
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

void TerminalFrontEnd::discardTypeAhead() { flushinp(); }

void TerminalFrontEnd::beep() { ::beep(); }

void TerminalFrontEnd::prepareHandover(const std::string&, Handover& handover) {
    Screen next;
    next.restore(handover.screen);
    present(next);
    presented_ = nullptr;
    // Each program gives back the title it changed; the note stays for the end.
    restoreTitle();
    TerminalSettings{originalModes_, pendingNotes}.write(handover.carried);
    std::fflush(stdout);
}

std::string TerminalFrontEnd::finish(const Screen&, EndReason reason) {
    giveTerminalBack();
    showPendingNotes();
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
    if (presented_ == nullptr) return;
    const auto lines = int16_t(getmaxy(stdscr));
    const auto columns = int16_t(getmaxx(stdscr));
    const TerminalPlacement placement = placementIn(lines, columns);
    fits_ = placement.fits;
    if (fits_) {
        drawMargin(*presented_, placement, lines, columns);
        drawScreenshotNote(placement, lines, columns);
        drawScreen(*presented_, placement);
    } else {
        drawTooSmall(lines, columns);
    }
    wnoutrefresh(stdscr);
    doupdate();
}

void TerminalFrontEnd::drawScreen(const Screen& screen, TerminalPlacement placement) {
    const bool text = screen.mode() == ScreenMode::Text;
    for (int16_t row = 1; row <= textRows; ++row) {
        for (int16_t column = 1; column <= textColumns; ++column) {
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

void TerminalFrontEnd::drawMargin(const Screen& screen, TerminalPlacement placement, int16_t lines,
                                  int16_t columns) {
    const std::uint8_t surround = surroundColourOf(screen);
    for (int16_t line = 0; line < lines; ++line) {
        const bool besideScreen = line >= placement.top && line < placement.top + textRows;
        for (int16_t column = 0; column < columns; ++column) {
            if (besideScreen && column == placement.left) column = int16_t(column + textColumns);
            if (column >= columns) break;
            putCell(line, column, TerminalGlyph{}, surround, surround);
        }
    }
}

// Below the screen, where the program never draws, for as long as the program runs.
void TerminalFrontEnd::drawScreenshotNote(TerminalPlacement placement, int16_t lines, int16_t columns) {
    const int line = placement.top + textRows;
    if (screenshotNote_.empty() || line >= lines) return;
    std::string shown;
    for (const char c : screenshotNote_)
        shown += static_cast<unsigned char>(c) < 128 || characters_ == TerminalCharacterSet::Utf8 ? c : '?';
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    mvwaddnstr(stdscr, line, placement.left, shown.c_str(), columns - placement.left);
}

void TerminalFrontEnd::tellScreenshot(const std::string& line) {
    noteForLater(line);
    screenshotNote_ = std::string(program_invocation_short_name) + ": " + line;
    if (!titleSequences_.first.empty()) {
        if (!titleChanged_) {
            send(pushTitle);
            titleChanged_ = true;
            // After a crash the title is the person's again too.
            armEmergencyRestore(popTitle + restoreSequence(), originalModes_);
        }
        send(titleSequences_.first + titleText(screenshotNote_, characters_) + titleSequences_.second);
    }
    draw();
}

void TerminalFrontEnd::restoreTitle() {
    if (!titleChanged_) return;
    titleChanged_ = false;
    send(popTitle);
}

void TerminalFrontEnd::drawTooSmall(int16_t lines, int16_t columns) {
    werase(stdscr);
    const std::vector<std::string> message = tooSmallMessage(lines, columns);
    const int first = lines > int(message.size()) ? (lines - int(message.size())) / 2 : 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const int width = int(message[i].size());
        mvwaddnstr(stdscr, first + int(i), width < columns ? (columns - width) / 2 : 0, message[i].c_str(),
                   columns);
    }
    showCursor(false);
}

void TerminalFrontEnd::showCursor(bool shown) {
    if (cursorShown_ == shown) return;
    cursorShown_ = shown;
    curs_set(shown ? 1 : 0);
    // A hidden cursor is left wherever the last change put it, which saves moving it back.
    leaveok(stdscr, shown ? FALSE : TRUE);
}

void TerminalFrontEnd::putCell(int16_t line, int16_t column, const TerminalGlyph& glyph,
                               std::uint8_t foreground, std::uint8_t background) {
    wchar_t text[CCHARW_MAX + 1] = {wchar_t(glyph.character), L'\0'};
    if (wcwidth(text[0]) != 1) text[0] = L'?';
    const TerminalCellColours colours = terminalColoursOf(foreground, background, depth_);
    attr_t attributes = A_NORMAL;
    if (colours.bold) attributes |= A_BOLD;
    if (colours.reverse != glyph.reverse) attributes |= A_REVERSE;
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

int TerminalFrontEnd::colourPairOf(const TerminalCellColours& colours) {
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
