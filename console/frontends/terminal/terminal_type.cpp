#include "frontends/terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "core/printable_text.h"
#include "frontends/terminal/terminal_curses.h"
// Apart from the rest of the front end: this header defines names such as lines and columns.
#include <term.h>

namespace console {

namespace {

bool hasString(const char* name) {
    const char* capability = tigetstr(name);
    return capability != nullptr && capability != reinterpret_cast<const char*>(-1) && *capability != '\0';
}

// The pairs of acsc: a line-drawing character as a VT100 names it, then what this terminal
// is sent for it. Only the frame's pieces matter: corners, tees, the cross and the lines.
bool lineDrawingIsAscii() {
    const char* pairs = tigetstr("acsc");
    if (pairs == nullptr || pairs == reinterpret_cast<const char*>(-1)) return true;
    const std::size_t length = std::strlen(pairs);
    for (std::size_t i = 0; i + 1 < length; i += 2)
        if (std::strchr("jklmnqtuvwx", pairs[i]) != nullptr &&
            static_cast<unsigned char>(pairs[i + 1]) >= 128)
            return false;
    return true;
}

}  // namespace

std::optional<std::string> terminalTypeRefusal() {
    const char* variable = std::getenv("TERM");
    if (variable == nullptr || *variable == '\0') return "--console=terminal: TERM is not set";
    const std::string named = "--console=terminal: the terminal type '" + printableText(variable) + "'";
    int found = 0;
    // 1: found but a hardcopy terminal; 0: not found, or a generic type; -1: no database.
    if (setupterm(nullptr, STDOUT_FILENO, &found) != OK)
        return found == 1 ? named + " cannot move its cursor or clear its screen" : named + " is unknown";
    const bool able = hasString("cup") && hasString("clear");
    del_curterm(cur_term);
    if (!able) return named + " cannot move its cursor or clear its screen";
    return std::nullopt;
}

TerminalTraits learnTerminalTraits() {
    TerminalTraits traits;
    traits.lastCellScrolls = tigetflag("am") == 1 && tigetflag("xenl") != 1;
    traits.asciiLineDrawing = lineDrawingIsAscii();
    if (traits.lastCellScrolls) eat_newline_glitch = TRUE;
    return traits;
}

}  // namespace console
