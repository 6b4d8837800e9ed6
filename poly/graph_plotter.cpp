// The graph of P over [lowerBound, upperBound] on pixel rows 0 to 159: one point per
// column, scaled so that the value 0 is always in the picture.
#include "poly/workbench.h"

namespace poly {

using console::absoluteValue;
using console::integerPartToInt16;

void Workbench::plotGraph() {
    // The blank80 of every row of the plot area, a row at a time.
    console.blankRows(1, lastPlotTextRow);
    noVerticalAxis = shell::Shell::FALSE;
    intervalWidth = upperBound - lowerBound;
    // The signs are compared rather than their product, which underflows to 0 for two
    // tiny bounds and would put the axis of an interval without 0 far off the screen.
    if ((lowerBound > 0 && upperBound > 0) || (lowerBound < 0 && upperBound < 0)) {
        noVerticalAxis = shell::Shell::TRUE;
        axisColumn = 320;
    } else {
        axisColumn = integerPartToInt16(absoluteValue(lowerBound) * float(lastPlotColumn) / intervalWidth);
    }
    sampleInterval();
    if (overflowFlag == "Y") return;
    // From here on an overflow or a division by zero ends the drawing where it stands.
    const bool completed = console::runGuarded([&] {
        chooseVerticalScale();
        drawAxes();
        placeHorizontalLabels();
        drawHorizontalTicksAndLabels();
        placeVerticalScale();
        drawVerticalTicksAndLabels();
        drawCurve();
    });
    if (!completed) overflowFlag = "Y";
}

void Workbench::chooseVerticalScale() {
    const Single sampleMin = sampleTable.sampleMin;
    const Single sampleMax = sampleTable.sampleMax;
    if (sampleMin <= 0 && sampleMax >= 0) {
        valueSpan = absoluteValue(sampleMin) + sampleMax;
        axisRow = integerPartToInt16(sampleMax * float(lastPlotPixelRow) / valueSpan);
    } else if (sampleMin > 0) {
        valueSpan = sampleMax;
        axisRow = lastPlotPixelRow;
    } else {
        valueSpan = absoluteValue(sampleMin);
        axisRow = 0;
    }
}

void Workbench::drawAxes() {
    for (int16_t x = 0; x < plotColumns; ++x) console.setPixel(x, axisRow);
    if (noVerticalAxis == shell::Shell::FALSE)
        for (int16_t y = 0; y <= lastPlotPixelRow; ++y) console.setPixel(axisColumn, y);
}

void Workbench::drawCurve() {
    const Single sampleMin = sampleTable.sampleMin;
    const Single sampleMax = sampleTable.sampleMax;
    for (int16_t i = 0; i < plotColumns; ++i) {
        const Single sample = sampleTable.sample[std::size_t(i)];
        int16_t& row = sampleTable.plotRow[std::size_t(i)];
        if (sampleMin < 0 && sampleMax < 0) {
            row = integerPartToInt16(-sample * float(lastPlotPixelRow) / valueSpan);
        } else {
            row = integerPartToInt16((sampleMax - sample) * float(lastPlotPixelRow) / valueSpan);
        }
        console.setPixel(i, row);
    }
}

}  // namespace poly
