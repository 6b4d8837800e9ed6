#include "frontends/terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>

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
    // A type that wraps at the right margin at once is mostly set on terminals that wait for
    // the next character before they wrap; the cursor's moves, counted from the wrong place,
    // then garble the screen.
    const bool wrapsAtOnce = tigetflag("am") == 1 && tigetflag("xenl") != 1;
    del_curterm(cur_term);
    if (!able) return named + " cannot move its cursor or clear its screen";
    if (wrapsAtOnce) return named + " scrolls the screen up when its last cell is written";
    return std::nullopt;
}

}  // namespace console
