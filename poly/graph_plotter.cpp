// The graph of P over [lowerBound, upperBound] on pixel rows 0 to 159: one point per
// column, scaled so that the value 0 is always in the picture.
#include "poly/workbench.h"

namespace poly {

using console::absoluteValue;
using console::integerPartToInt16;

void Workbench::plotGraph() {
    // The blank80 of every row of the plot area, a row at a time.
    console.blankRows(1, lastPlotTextRow);
    plotter.noVerticalAxis = shell::Shell::FALSE;
    plotter.intervalWidth = interval.upperBound - interval.lowerBound;
    // The signs are compared rather than their product, which underflows to 0 for two
    // tiny bounds and would put the axis of an interval without 0 far off the screen.
    if ((interval.lowerBound > 0 && interval.upperBound > 0) ||
        (interval.lowerBound < 0 && interval.upperBound < 0)) {
        plotter.noVerticalAxis = shell::Shell::TRUE;
        plotter.axisColumn = 320;
    } else {
        plotter.axisColumn = integerPartToInt16(absoluteValue(interval.lowerBound) * float(lastPlotColumn) /
                                                plotter.intervalWidth);
    }
    sampleInterval();
    if (evaluation.overflowFlag == "Y") return;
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
    if (!completed) evaluation.overflowFlag = "Y";
}

void Workbench::chooseVerticalScale() {
    const Single sampleMin = sampleTable.sampleMin;
    const Single sampleMax = sampleTable.sampleMax;
    if (sampleMin <= 0 && sampleMax >= 0) {
        plotter.valueSpan = absoluteValue(sampleMin) + sampleMax;
        plotter.axisRow = integerPartToInt16(sampleMax * float(lastPlotPixelRow) / plotter.valueSpan);
    } else if (sampleMin > 0) {
        plotter.valueSpan = sampleMax;
        plotter.axisRow = lastPlotPixelRow;
    } else {
        plotter.valueSpan = absoluteValue(sampleMin);
        plotter.axisRow = 0;
    }
}

void Workbench::drawAxes() {
    for (int16_t x = 0; x < plotColumns; ++x) console.setPixel(x, plotter.axisRow);
    if (plotter.noVerticalAxis == shell::Shell::FALSE)
        for (int16_t y = 0; y <= lastPlotPixelRow; ++y) console.setPixel(plotter.axisColumn, y);
}

void Workbench::drawCurve() {
    const Single sampleMin = sampleTable.sampleMin;
    const Single sampleMax = sampleTable.sampleMax;
    for (int16_t i = 0; i < plotColumns; ++i) {
        const Single sample = sampleTable.sample[std::size_t(i)];
        int16_t& row = sampleTable.plotRow[std::size_t(i)];
        if (sampleMin < 0 && sampleMax < 0) {
            row = integerPartToInt16(-sample * float(lastPlotPixelRow) / plotter.valueSpan);
        } else {
            row = integerPartToInt16((sampleMax - sample) * float(lastPlotPixelRow) / plotter.valueSpan);
        }
        console.setPixel(i, row);
    }
}

}  // namespace poly
