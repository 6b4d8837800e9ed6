// Where the homework's graphics screen puts things: the plot over text rows 1 to 20, the
// polynomial on rows 21 and 22, messages on row 23; questions go on the bottom line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "session/reading_layout.h"

namespace poly {

// The homework's introduction, until the polynomial is kept.
constexpr int16_t introTopRow = 2;
constexpr int16_t introBottomRow = 5;
// One sample per pixel column.
constexpr int16_t plotColumns = console::pixelWidth;
constexpr int16_t lastPlotColumn = plotColumns - 1;
// Pixel rows 0 to 159, under text rows 1 to 20.
constexpr int16_t lastPlotPixelRow = 159;
constexpr int16_t lastPlotTextRow = 20;
// The polynomial's display line: exponents on row 21 above their terms on row 22.
constexpr int16_t exponentRow = 21;
constexpr int16_t polynomialRow = 22;
// What the polynomial's row starts with; the first term follows after a blank.
constexpr std::string_view polynomialLabel = "P(X)=";
constexpr int16_t messageRow = 23;
// The graph offer's second row, under the message row.
constexpr int16_t offerSecondRow = 24;

// The polynomial and the graph above it, as what reads the screen to a person finds them.
inline console::ReadingLayout homeworkReadingLayout() {
    return {exponentRow, polynomialRow, std::string(polynomialLabel), lastPlotTextRow, "X", "P(X)"};
}

}  // namespace poly
