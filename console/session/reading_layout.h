// Where a program's screen holds parts that a person reads as a whole rather than row by
// row: a polynomial written on two rows, its powers on the row above its terms, and the
// labels of a graph on the rows above it. The program that draws them says where they
// stand; the defaults name no such parts, and every row is read as a row.
#pragma once

#include <cstdint>
#include <string>

namespace console {

struct ReadingLayout {
    // The polynomial: its terms on polynomialRow, which then starts with polynomialLabel,
    // and its powers on powerRow; row 0 for a screen that never shows one.
    int16_t powerRow = 0;
    int16_t polynomialRow = 0;
    std::string polynomialLabel;
    // Above a polynomial, rows 1 to lastGraphRow may hold a graph's labels, each axis read as
    // one line under its name; 0 for a screen without a graph.
    int16_t lastGraphRow = 0;
    std::string horizontalAxisName;
    std::string verticalAxisName;
};

}  // namespace console
