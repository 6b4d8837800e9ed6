// Sessions of screens presented one after another, as a program shows them: each step draws
// and is then shown, so that what shows only the change can be held against a whole redraw.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/screen.h"

namespace testing_support {

using Step = std::function<void(console::Screen&)>;

struct ChangingSession {
    std::string name;
    std::vector<Step> steps;
};

inline Step typed(int16_t row, int16_t column, std::string text) {
    return [=](console::Screen& screen) {
        screen.locate(row, column);
        screen.print(text);
    };
}

inline Step graphOfSquares() {
    return [](console::Screen& screen) {
        screen.drawLine(0, 80, 639, 80);
        screen.drawLine(320, 0, 320, 159);
        for (int16_t x = 0; x < console::pixelWidth; ++x)
            screen.setPixel(x, int16_t(159 - (x - 320) * (x - 320) / 700));
    };
}

inline std::vector<ChangingSession> changingSessions() {
    const Step toGraphics = [](console::Screen& screen) { screen.setGraphicsMode(); };
    const Step coloured = [](console::Screen& screen) {
        screen.setForeground(14);
        screen.setBackground(1);
    };
    return {
        {"typing", {typed(25, 60, "DEGREE? "), coloured, typed(25, 71, "2\x02"), typed(25, 72, "5\x02")}},
        {"Backspace", {typed(25, 71, "7\x02"), typed(25, 71, "\x02 "), typed(25, 71, "3\x02")}},
        {"typing on the graphics screen",
         {toGraphics, typed(25, 71, "1\x02"), typed(25, 72, "2\x02"), typed(25, 72, "\x02 ")}},
        {"a graph, then a guess",
         {toGraphics, typed(22, 1, "P(X)= X^2 - 2"), graphOfSquares(), typed(25, 71, "3\x02"),
          typed(25, 71, "\x02 ")}},
        {"a sign read as its character, then darkened",
         {toGraphics,
          [](console::Screen& screen) {
              screen.putXor(100, 40, console::Image{8, 8, std::vector<std::uint8_t>(64, 1), 0xF3});
          },
          [](console::Screen& screen) {
              screen.putXor(103, 44, console::Image{1, 1, {1}, 0});
          }}},
        {"a border, a scroll and a chain's screen",
         {typed(3, 3, "MENU"), [](console::Screen& screen) { screen.setBorder(4); }, typed(25, 79, "X"),
          [](console::Screen& screen) {
              screen.locate(25, 1);
              screen.endLine();
          },
          [](console::Screen& screen) {
              console::Screen next;
              next.locate(12, 30);
              next.print("THE NEXT PROGRAM");
              screen.restore(next.state());
          },
          typed(12, 47, "!")}},
    };
}

}  // namespace testing_support
