// The terminal painted where the screen changed ends on what a whole paint leaves: every cell's
// character, attributes and colours, through typing, a graph, a chain and resizes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontends/terminal/terminal_curses.h"
#include "frontends/terminal/terminal_painter.h"
#include "support/changing_sessions.h"

namespace console {
namespace {

using testing_support::ChangingSession;
using testing_support::changingSessions;

// A terminal library's screen of its own, sending to nothing, for the painter to paint on.
class OffscreenTerminal {
public:
    OffscreenTerminal() {
        output_ = std::fopen("/dev/null", "w");
        input_ = std::fopen("/dev/null", "r");
        terminal_ = newterm("xterm-256color", output_, input_);
        if (terminal_ != nullptr) set_term(terminal_);
    }
    ~OffscreenTerminal() {
        if (terminal_ != nullptr) {
            endwin();
            delscreen(terminal_);
        }
        std::fclose(output_);
        std::fclose(input_);
    }
    bool started() const { return terminal_ != nullptr; }

    // Every cell as the library holds it: character, attributes and colour pair.
    static std::vector<std::string> cells() {
        std::vector<std::string> lines;
        for (int line = 0; line < getmaxy(stdscr); ++line) {
            std::string text;
            for (int column = 0; column < getmaxx(stdscr); ++column) {
                cchar_t cell;
                mvwin_wch(stdscr, line, column, &cell);
                wchar_t characters[CCHARW_MAX + 1] = {};
                attr_t attributes = 0;
                short shortPair = 0;
                int pair = 0;
                getcchar(&cell, characters, &attributes, &shortPair, &pair);
                text += std::to_string(int(characters[0])) + ":" + std::to_string(attributes) + ":" +
                        std::to_string(pair) + " ";
            }
            lines.push_back(text);
        }
        return lines;
    }

private:
    std::FILE* output_ = nullptr;
    std::FILE* input_ = nullptr;
    ::screen* terminal_ = nullptr;
};

struct TerminalSize {
    int lines, columns;
};

TEST(TerminalPainterOfChanges, EndsOnWhatAWholePaintLeaves) {
    OffscreenTerminal terminal;
    ASSERT_TRUE(terminal.started());
    // A resize in the middle, a terminal too small for a while, and back.
    // A resize in the middle, a terminal too small for a while, and back.
    const std::vector<TerminalSize> sizes = {{30, 100}, {30, 100}, {30, 100}, {27, 90},
                                             {20, 60},  {27, 90},  {27, 90}};
    for (const auto characters : {TerminalCharacterSet::Utf8, TerminalCharacterSet::Ascii}) {
        for (const ChangingSession& session : changingSessions()) {
            TerminalPainter painter;
            painter.start(characters);
            Screen screen;
            for (std::size_t step = 0; step < session.steps.size(); ++step) {
                session.steps[step](screen);
                const TerminalSize size = sizes[step % sizes.size()];
                resizeterm(size.lines, size.columns);
                const std::string lineBelow = step == 3 ? "a note" : "";
                painter.changed(screen.changeAsRead());
                painter.paint(screen, lineBelow);
                const std::vector<std::string> painted = OffscreenTerminal::cells();
                painter.changed(ScreenChange::everything());
                painter.paint(screen, lineBelow);
                EXPECT_EQ(painted, OffscreenTerminal::cells()) << session.name << ", step " << step;
                screen.markShown();
            }
        }
    }
}

}  // namespace
}  // namespace console
