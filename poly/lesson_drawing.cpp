/*
 * Plays a lesson, given as data, on the graphics screen: each piece is a list of steps, and each
 * step is dispatched by its type to the code that draws it. Steps share the workbench's sample
 * table and images, so order matters: a curve must come before a mark that reads its rows, and the
 * screen set-up before a less-or-equal sign. Between pieces the student may leave for the menu,
 * and after the last may see them all again.
 */
#include "poly/lesson_drawing.h"

#include <cassert>

#include "shell/screen_layout.h"

namespace poly {

namespace {
constexpr int16_t horizontalAxisStart = 8;
constexpr int16_t horizontalAxisTip = 310;
constexpr int16_t verticalAxisColumn = 22;

// Calls the drawing routine that belongs to each kind of step.
struct StepDrawer {
    Workbench& bench;

    void operator()(const LessonText& text) const { bench.console.printAt(text.row, text.column, text.text); }
    void operator()(const LessonLine& line) const {
        bench.console.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    void operator()(const LessonAxes& axes) const { drawLessonAxes(bench, axes); }
    void operator()(const LessonCurve& curve) const { drawLessonCurve(bench, curve); }
    void operator()(const CurveMark& mark) const {
        // plotRow is indexed by counter, not by shifted column: with columnShift 5, counter 100 is
        // drawn in column 105 but its row is kept at 100. A mark ends on its curve point only when
        // the shift is 0.
        const int16_t curveRow = bench.sampleTable.plotRow[std::size_t(mark.column)];
        bench.console.drawLine(mark.column, mark.fromRow, mark.column, curveRow);
    }
    void operator()(const LessOrEqualSign& sign) const {
        bench.console.putXor(sign.x, sign.y, bench.images.lessOrEqualImage);
    }
    void operator()(const BodyCleared&) const { bench.shell.clearBody(); }
};
}  // namespace

void drawLessonAxes(Workbench& bench, const LessonAxes& axes) {
    auto& console = bench.console;
    const int16_t a = axes.axisRow;
    console.drawLine(horizontalAxisStart, a, horizontalAxisTip, a);
    console.drawLine(horizontalAxisTip, a, axes.headColumn, int16_t(a - 2));
    console.drawLine(horizontalAxisTip, a, axes.headColumn, int16_t(a + 2));
    const int16_t t = axes.topRow;
    console.drawLine(verticalAxisColumn, axes.bottomRow, verticalAxisColumn, t);
    console.drawLine(verticalAxisColumn, t, int16_t(verticalAxisColumn - 3), int16_t(t + 3));
    console.drawLine(verticalAxisColumn, t, int16_t(verticalAxisColumn + 3), int16_t(t + 3));
}

void drawLessonCurve(Workbench& bench, const LessonCurve& curve) {
    assert(curve.first >= 0 && curve.last < plotColumns && curve.first <= curve.last);
    auto& table = bench.sampleTable;
    for (int16_t counter = curve.first; counter <= curve.last; ++counter) {
        const auto at = std::size_t(counter);
        table.sample[at] = curve.valueAt(curve.xFor(counter));
        table.plotRow[at] = curve.rowFor(table.sample[at]);
        bench.console.setPixel(int16_t(counter + curve.columnShift), table.plotRow[at]);
    }
}

// std::visit needs a call operator for every alternative, so a new step type without one in
// StepDrawer does not compile.
void drawLessonStep(Workbench& bench, const LessonStep& step) { std::visit(StepDrawer{bench}, step); }

void drawLessonPiece(Workbench& bench, LessonPiece piece) {
    for (const auto& step : piece) drawLessonStep(bench, step);
}

void showLessonPieces(Workbench& bench, const Lesson& lesson) {
    assert(!lesson.pieces.empty());
    bench.prepareLessonScreen();
    bench.console.printAt(shell::titleRow, shell::titleColumn, lesson.title);
    for (;;) {
        for (const LessonPiece& piece : lesson.pieces) {
            drawLessonPiece(bench, piece);
            // The last piece is recognised by its address, so the loop must hold a reference, not
            // a copy. Leaving here skips the continue question in favour of the end-of-unit one.
            if (&piece == &lesson.pieces.back()) break;
            bench.shell.askContinueOrMenu();
            if (bench.shell.answerText == "Y") return;
        }
        bench.shell.askEndOfUnit();
        if (bench.shell.answerText != "1") return;
        // The set-up and the title stay: only the body is drawn again.
        bench.shell.clearBody();
    }
}

}  // namespace poly
