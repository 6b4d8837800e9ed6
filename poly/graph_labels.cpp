// The ticks and number labels of the graph's two axes.
#include <string>

#include "core/number_text.h"
#include "poly/workbench.h"

namespace poly {

using console::integerPartToInt16;
using console::numberText;
using console::numberTextWithin;

namespace {

// The first width characters of text, padded with blanks.
std::string inField(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Prints a label in the plot area. A label that would start off the screen is left out,
// and one that would run past column 80 is moved left so that it ends there, on its own
// row: wrapped onto the next row, or cut short above the polynomial, its digits would read
// as another number.
void printLabel(console::Console& console, int16_t row, int16_t column, const std::string& text) {
    if (row < 1 || row > lastPlotTextRow || column < 1 || column > console::textColumns) return;
    const int lastColumn = column + int(text.size()) - 1;
    if (lastColumn > console::textColumns) column = int16_t(console::textColumns + 1 - int(text.size()));
    console.printAt(row, column, text);
}

constexpr std::size_t lowerEndWidth = 6;
constexpr std::size_t tickLabelWidth = 8;

// The lower end's label: lowerText, or the same number with fewer digits where its exponent
// form is too long for the field. lowerText has no place for a plus sign, so the number is
// given one more character and its blank taken off again.
std::string lowerEndLabel(const std::string& lowerText, Single lowerBound) {
    if (lowerText.size() <= lowerEndWidth) return lowerText;
    const bool signless = lowerBound >= 0;
    std::string text = numberTextWithin(lowerBound, lowerEndWidth + (signless ? 1 : 0));
    if (signless) text.erase(0, 1);
    return text;
}

int16_t textColumnOf(int16_t pixelColumn) { return integerPartToInt16(Single(float(pixelColumn)) / 8.0F); }

}  // namespace

void Workbench::placeHorizontalLabels() {
    if (plotter.axisRow < 20) {
        plotter.tickRow = plotter.axisRow;
        plotter.labelRow = int16_t(integerPartToInt16(Single(float(plotter.axisRow)) / 8.0F + 0.4F) + 2);
    } else {
        plotter.tickRow = int16_t(plotter.axisRow - 2);
        plotter.labelRow = integerPartToInt16(Single(float(plotter.axisRow - 1)) / 8.0F);
    }
}

void Workbench::drawHorizontalTicksAndLabels() {
    if (!(interval.lowerBound < 0 && interval.upperBound > 0)) {
        for (int16_t k = 0; k <= 9; ++k) console.putXor(int16_t(64 * k), plotter.tickRow, images.xAxisTick);
        console.putXor(lastPlotColumn, plotter.tickRow, images.xAxisTick);
        printLabel(console, plotter.labelRow, 1,
                   inField(lowerEndLabel(interval.lowerText, interval.lowerBound), lowerEndWidth));
        for (int16_t k = 1; k <= 9; ++k) {
            const Single value = Single(float(k)) * plotter.intervalWidth / 10.0F + interval.lowerBound;
            printLabel(console, plotter.labelRow, int16_t(8 * k - 1),
                       inField(numberTextWithin(value, tickLabelWidth), tickLabelWidth));
        }
        if (interval.upperText.size() < 6)
            printLabel(console, plotter.labelRow, int16_t(81 - interval.upperText.size()),
                       interval.upperText);
        return;
    }
    for (int16_t k = 1; k <= 9; ++k) {
        const int16_t p = int16_t(plotter.axisColumn + 64 * k);
        if (p > lastPlotColumn) break;
        console.putXor(p, plotter.tickRow, images.xAxisTick);
        const std::string label = numberText(Single(float(k)) * plotter.intervalWidth / 10.0F);
        const int16_t column = int16_t(textColumnOf(p) - 2);
        if (column + int(label.size()) <= 80) printLabel(console, plotter.labelRow, column, label);
    }
    for (int16_t k = 1; k <= 9; ++k) {
        const int16_t p = int16_t(plotter.axisColumn - 64 * k);
        if (p < 0) break;
        console.putXor(p, plotter.tickRow, images.xAxisTick);
        const std::string label = numberText(Single(float(-k)) * plotter.intervalWidth / 10.0F);
        int16_t column = textColumnOf(p);
        if (column == 0) column = 1;
        printLabel(console, plotter.labelRow, column, label);
    }
}

void Workbench::placeVerticalScale() {
    if (plotter.axisColumn > 560) {
        plotter.tickColumn = int16_t(plotter.axisColumn - 2);
        plotter.labelColumn = int16_t(textColumnOf(plotter.tickColumn) - 7);
    } else {
        plotter.tickColumn = plotter.axisColumn;
        plotter.labelColumn = int16_t(textColumnOf(plotter.axisColumn) + 2);
    }
}

void Workbench::drawVerticalTicksAndLabels() {
    const Single sampleMin = sampleTable.sampleMin;
    const Single sampleMax = sampleTable.sampleMax;
    auto printValue = [&](int16_t row, Single value) {
        printLabel(console, row, plotter.labelColumn, numberText(value));
    };
    if (!(sampleMin < 0 && sampleMax > 0)) {
        for (int16_t k = 0; k <= 9; ++k)
            console.putXor(plotter.tickColumn, int16_t(16 * k), images.yAxisTick);
        console.putXor(plotter.tickColumn, lastPlotPixelRow, images.yAxisTick);
        if (plotter.axisRow == 0) {
            for (int16_t k = 1; k <= 5; ++k)
                printValue(int16_t(4 * k), Single(float(-k)) * plotter.valueSpan / 5.0F);
        } else {
            for (int16_t k = 1; k <= 4; ++k)
                printValue(int16_t(20 - 4 * k), Single(float(k)) * plotter.valueSpan / 5.0F);
            printValue(1, sampleMax);
        }
        return;
    }
    for (int16_t k = 1; k <= 9; ++k) {
        const int16_t y = int16_t(plotter.axisRow - 16 * k);
        if (y < 0) break;
        console.putXor(plotter.tickColumn, y, images.yAxisTick);
    }
    for (int16_t k = 1; k <= 4; ++k) {
        // Rounded down: when axisRow - 32k is -15 to -9 the row is -1 and the label is dropped.
        int16_t row = int16_t(integerPartToInt16(Single(float(plotter.axisRow - 32 * k)) / 8.0F) + 1);
        if (row < 0) break;
        if (row == 0) row = 1;
        printValue(row, Single(float(k)) * plotter.valueSpan / 5.0F);
    }
    for (int16_t k = 1; k <= 9; ++k) {
        const int16_t y = int16_t(plotter.axisRow + 16 * k);
        if (y > lastPlotPixelRow) break;
        console.putXor(plotter.tickColumn, y, images.yAxisTick);
    }
    for (int16_t k = 1; k <= 4; ++k) {
        int16_t row = int16_t(integerPartToInt16(Single(float(plotter.axisRow + 32 * k)) / 8.0F) + 1);
        if (row > 20) break;
        if (row == 19) row = 20;
        printValue(row, Single(float(-k)) * plotter.valueSpan / 5.0F);
    }
}

}  // namespace poly
