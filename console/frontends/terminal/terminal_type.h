// Whether the terminal type named by TERM can show the screen at all.
#pragma once

#include <optional>
#include <string>

namespace console {

// Why it cannot, naming the type: TERM is not set; the type is unknown; it can neither place
// its cursor nor clear its screen, and would print copy after copy of the screen below each
// other; or it scrolls the screen up when its last cell is written, as a terminal that
// wraps at the right margin at once does. Nothing when it can. Looks the type up without
// sending the terminal anything.
std::optional<std::string> terminalTypeRefusal();

}  // namespace console
