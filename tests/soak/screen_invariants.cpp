#include "screen_invariants.h"

namespace soak {

namespace {

constexpr int16_t polynomialTopRow = 21;
constexpr int16_t polynomialBottomRow = 22;
constexpr int16_t lastPlotPixelRow = 159;
constexpr int16_t firstPixelRow = (polynomialTopRow - 1) * console::cellPixels;
constexpr int16_t lastPixelRow = polynomialBottomRow * console::cellPixels - 1;

bool pastThePolynomial(poly::HomeworkPoint point) {
    using poly::HomeworkPoint;
    switch (point) {
        case HomeworkPoint::OfferGraph:
        case HomeworkPoint::ShowGraphOffer:
        case HomeworkPoint::AskInterval:
        case HomeworkPoint::KeepOrChangeInterval:
        case HomeworkPoint::BeginIteration:
        case HomeworkPoint::EndOfHomework:
            return true;
        default:
            return false;
    }
}

bool inside(int value, int low, int high) { return value >= low && value <= high; }

std::string outside(const std::string& what, int value, int low, int high) {
    return what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
           std::to_string(high);
}

}  // namespace

std::string screenFault(const console::Screen& screen) {
    // The screen keeps its cursor column at 81 only after the bottom row's last cell, and
    // shows it as column 1 of that row; locate and printing assert the rest.
    if (screen.cursorRow() < 1 || screen.cursorRow() > console::textRows || screen.cursorColumn() < 1 ||
        screen.cursorColumn() > console::textColumns)
        return "cursor at row " + std::to_string(screen.cursorRow()) + ", column " +
               std::to_string(screen.cursorColumn());
    if (screen.foreground() > 15 || screen.background() > 15 || screen.border() > 15)
        return "screen colours " + std::to_string(screen.foreground()) + " on " +
               std::to_string(screen.background()) + ", border " + std::to_string(screen.border());
    for (int16_t row = 1; row <= console::textRows; ++row)
        for (int16_t column = 1; column <= console::textColumns; ++column) {
            const auto& cell = screen.cellAt(row, column);
            if (cell.foreground > 15 || cell.background > 15)
                return "cell " + std::to_string(row) + "," + std::to_string(column) + " has colours " +
                       std::to_string(cell.foreground) + " on " + std::to_string(cell.background);
        }
    return {};
}

std::string fieldFault(const shell::Shell& unit) {
    if (unit.keySet < shell::SpaceOrOne || unit.keySet > shell::SpaceOrE)
        return "key set " + std::to_string(int(unit.keySet)) + " is not one of the eleven";
    if (unit.fieldRow != 23 && unit.fieldRow != 25)
        return "a question waits on row " + std::to_string(unit.fieldRow);
    const int lastFieldColumn = unit.fieldColumn + unit.fieldWidth - 1;
    if (lastFieldColumn != 78) return outside("the field's last column", lastFieldColumn, 78, 78);
    if (!inside(unit.cursorColumn, unit.fieldColumn, unit.lastColumn))
        return outside("the field's cursor column", unit.cursorColumn, unit.fieldColumn, unit.lastColumn);
    return {};
}

std::string plotFault(const poly::Workbench& unit) {
    const auto& plotRow = unit.sampleTable.plotRow;
    for (std::size_t i = 0; i < plotRow.size(); ++i)
        if (!inside(plotRow[i], 0, lastPlotPixelRow))
            return outside("plotRow[" + std::to_string(i) + "]", plotRow[i], 0, lastPlotPixelRow);
    struct Value {
        const char* name;
        int value;
        int high;
    };
    const Value values[] = {{"axisRow", unit.plotter.axisRow, lastPlotPixelRow},
                            {"tickRow", unit.plotter.tickRow, lastPlotPixelRow},
                            {"axisColumn", unit.plotter.axisColumn, console::pixelWidth - 1},
                            {"tickColumn", unit.plotter.tickColumn, console::pixelWidth - 1}};
    for (const auto& [name, value, high] : values)
        if (!inside(value, 0, high)) return outside(name, value, 0, high);
    return {};
}

PolynomialRows::Picture PolynomialRows::pictureOf(const console::Screen& screen) {
    Picture picture;
    picture.codes.reserve(2 * console::textColumns);
    picture.pixels.reserve(std::size_t(2 * console::cellPixels) * console::pixelWidth);
    for (int16_t row = polynomialTopRow; row <= polynomialBottomRow; ++row)
        for (int16_t column = 1; column <= console::textColumns; ++column)
            picture.codes.push_back(screen.codeAt(row, column));
    for (int16_t y = firstPixelRow; y <= lastPixelRow; ++y)
        for (int16_t x = 0; x < console::pixelWidth; ++x)
            picture.pixels.push_back(screen.pixel(x, y) ? 1 : 0);
    return picture;
}

std::string PolynomialRows::check(const console::Screen& screen, const poly::Workbench& unit) {
    if (screen.mode() != console::ScreenMode::Graphics || !pastThePolynomial(unit.homeworkPoint)) {
        kept_.reset();
        return {};
    }
    if (!kept_) {
        kept_ = pictureOf(screen);
        return {};
    }
    // Compared in place: this runs after every key of a homework.
    std::size_t i = 0;
    for (int16_t row = polynomialTopRow; row <= polynomialBottomRow; ++row)
        for (int16_t column = 1; column <= console::textColumns; ++column, ++i)
            if (screen.codeAt(row, column) != kept_->codes[i])
                return "the polynomial's row " + std::to_string(row) + " changed at column " +
                       std::to_string(column);
    i = 0;
    for (int16_t y = firstPixelRow; y <= lastPixelRow; ++y)
        for (int16_t x = 0; x < console::pixelWidth; ++x, ++i)
            if (screen.pixel(x, y) != (kept_->pixels[i] != 0))
                return "the pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                       ") of the polynomial's rows changed";
    return {};
}

}  // namespace soak
