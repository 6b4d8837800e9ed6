// Whether the terminal type named by TERM can show the screen at all, and what its
// description says of the ways of the terminal once the terminal library has started on it.
#pragma once

#include <optional>
#include <string>

namespace console {

// Why it cannot, naming the type: TERM is not set, the type is unknown, or it can neither
// place its cursor nor clear its screen, and would print copy after copy of the screen below
// each other. Nothing when it can. Looks the type up without sending the terminal anything.
std::optional<std::string> terminalTypeRefusal();

struct TerminalTraits {
    // Writing its last cell scrolls the screen up a line: it wraps at the right margin at once.
    bool lastCellScrolls = false;
    // Its line-drawing set is sent as ASCII. Where it is not, the bytes are another code page's,
    // which outside UTF-8 a terminal may show as nothing at all.
    bool asciiLineDrawing = true;
};

// For the terminal the library has started on. Where it wraps at once, the library is also
// told to take the cursor's place after the last column as unknown: many terminals that are
// described so wait for the next character before they wrap, and a move counted from the
// wrong place garbles the screen. Both then hold; the last cell is left alone.
TerminalTraits learnTerminalTraits();

}  // namespace console
