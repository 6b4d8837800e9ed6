// What both lessons share. A lesson is its title and its pieces; a piece is a list of
// drawing steps done in the order listed, and after each piece the student goes on or
// goes back to the menu. Each unit keeps its own pieces as data.
#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "poly/workbench.h"

namespace poly {

// A text printed from a row and column; its blanks erase their cells too.
struct LessonText {
    int16_t row;
    int16_t column;
    const char* text;
};

// A straight line in the foreground colour, both ends included.
struct LessonLine {
    int16_t x1, y1, x2, y2;
};

// The two axis arrows of a picture: the horizontal axis on pixel row axisRow from
// column 8 to its tip at 310, whose head lines reach back to headColumn; the vertical
// axis in column 22 from bottomRow up to its tip at topRow.
struct LessonAxes {
    int16_t axisRow;
    int16_t headColumn;
    int16_t bottomRow;
    int16_t topRow;
};

// A curve plotted one point per counter value from first to last: x, the value F(x)
// and the pixel row are each worked out in single precision, the value and the row are
// kept in sample and plotRow at the counter value, and the point is set in pixel column
// counter + columnShift.
struct LessonCurve {
    int16_t first;
    int16_t last;
    Single (*xFor)(int16_t counter);
    Single (*valueAt)(Single x);
    int16_t (*rowFor)(Single value);
    int16_t columnShift = 0;
};

// A vertical line from fromRow to the row plotRow holds for this column.
struct CurveMark {
    int16_t column;
    int16_t fromRow;
};

// lessOrEqualImage put back by exclusive-or with its top-left corner at (x, y).
struct LessOrEqualSign {
    int16_t x, y;
};

// clearBody: the start of a new screen under the same title.
struct BodyCleared {};

using LessonStep =
    std::variant<LessonText, LessonLine, LessonAxes, LessonCurve, CurveMark, LessOrEqualSign, BodyCleared>;
using LessonPiece = std::span<const LessonStep>;

struct Lesson {
    const char* title;  // printed at row 2, column 16
    std::span<const LessonPiece> pieces;
};

// A counter or pixel value as a Single, for the curves' formulas.
inline Single asSingle(int16_t value) { return Single(static_cast<float>(value)); }

void drawLessonAxes(Workbench& bench, const LessonAxes& axes);
void drawLessonCurve(Workbench& bench, const LessonCurve& curve);
void drawLessonStep(Workbench& bench, const LessonStep& step);
void drawLessonPiece(Workbench& bench, LessonPiece piece);

// The lesson from its set-up to the student's choice of the menu: every piece but the
// last ends with the continue-or-menu question, the last with the end-of-unit question,
// whose "1" shows the pieces again over a blanked body.
void showLessonPieces(Workbench& bench, const Lesson& lesson);

}  // namespace poly
