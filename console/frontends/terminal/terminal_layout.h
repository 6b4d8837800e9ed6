// Where the text screen sits in a terminal of any size, and what a too small one shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace console {

struct TerminalPlacement {
    bool fits = false;
    // The terminal's line and column (from 0) of the screen's row 1, column 1.
    int16_t top = 0;
    int16_t left = 0;
};

// Centred; the odd line or column of a margin goes below or to the right.
TerminalPlacement placementIn(int16_t lines, int16_t columns);

// The lines shown instead of the screen in a terminal smaller than it, with both sizes, the
// way out and the way to a visible bell for the keys refused meanwhile, each as wide as the
// terminal at most: down to 20 x 5 all of it is seen, in fewer words below 12 lines or so.
std::vector<std::string> tooSmallMessage(int16_t lines, int16_t columns);

}  // namespace console
