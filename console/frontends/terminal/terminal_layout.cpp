#include "frontends/terminal/terminal_layout.h"

#include "core/screen.h"

namespace console {

TerminalPlacement placementIn(int16_t lines, int16_t columns) {
    TerminalPlacement placement;
    placement.fits = lines >= textRows && columns >= textColumns;
    if (placement.fits) {
        placement.top = int16_t((lines - textRows) / 2);
        placement.left = int16_t((columns - textColumns) / 2);
    }
    return placement;
}

namespace {

// Words that are kept whole, as a size is.
using Words = std::vector<std::string>;

// Each sentence from a line of its own, broken between words where it is wider.
std::vector<std::string> wrapped(const std::vector<Words>& sentences, int width) {
    std::vector<std::string> lines;
    for (const Words& sentence : sentences) {
        std::string line;
        for (const std::string& word : sentence) {
            if (!line.empty() && int(line.size() + 1 + word.size()) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::string> tooSmallMessage(int16_t lines, int16_t columns) {
    const auto size = [](int width, int height) {
        return std::to_string(width) + " x " + std::to_string(height);
    };
    const std::vector<std::string> full =
        wrapped({{"This", "terminal", "is", size(columns, lines) + "."},
                 {"The", "screen", "needs", size(textColumns, textRows) + "."},
                 {"Please", "make", "the", "terminal", "larger,"},
                 {"or", "press", "Ctrl+C", "to", "leave."},
                 {"A", "key", "typed", "meanwhile", "beeps,", "or", "flashes", "with", "--visible-bell."}},
                columns);
    if (int(full.size()) <= lines) return full;
    // The same in fewer words, run on, for a terminal of a few lines.
    return wrapped({{"This", "terminal", "is", size(columns, lines) + ",", "the", "screen", "needs",
                     size(textColumns, textRows) + ":", "make", "it", "larger", "or", "press", "Ctrl+C."}},
                   columns);
}

}  // namespace console
