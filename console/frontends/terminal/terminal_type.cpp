#include "frontends/terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>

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
    const std::string type = variable != nullptr ? variable : "";
    const std::string named = "--console=terminal: the terminal type '" + type + "'";
    int found = 0;
    // 1: found but a hardcopy terminal; 0: not found, or a generic type; -1: no database.
    if (setupterm(nullptr, STDOUT_FILENO, &found) != OK)
        return found == 1 ? named + " cannot move its cursor or clear its screen" : named + " is unknown";
    const bool able = hasString("cup") && hasString("clear");
    del_curterm(cur_term);
    if (!able) return named + " cannot move its cursor or clear its screen";
    return std::nullopt;
}

}  // namespace console
