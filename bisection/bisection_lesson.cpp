/*
 * Holds the bisection lesson as constant tables of texts, axes, curves, marks and lines. Each
 * curve turns a pixel column into x, x into f, and f into a pixel row, so its formulas have to
 * agree with the axes and marks placed beside it. The seven pieces fill two screens: polePiece
 * clears the first, and evenZerosPiece adds to the second.
 */
#include "bisection/bisection_lesson.h"

#include "shell/package_units.h"

namespace bisection {

namespace {
using console::integerPartToInt16;
using console::Single;
using poly::asSingle;
using poly::CurveMark;
using poly::LessonAxes;
using poly::LessonCurve;
using poly::LessonLine;
using poly::LessonStep;
using poly::LessonText;
using poly::LessOrEqualSign;

// The three pictures: the first screen's, the pole and the even multiple zeros.
constexpr LessonAxes assumptionAxes{60, 306, 92, 25};
constexpr LessonAxes poleAxes{60, 307, 92, 25};
// 130 is also the row in which evenZerosCurve puts f = 0, so the two change together.
constexpr LessonAxes evenZerosAxes{130, 306, 159, 100};

// Never called with 0: leftOfPole stops at x = -0.25 and rightOfPole starts at x = 0.25.
Single reciprocal(Single x) { return 1.0F / x; }

// Built left to right, one factor at a time, each square as a product of its own.
Single evenZerosPolynomial(Single x) {
    // The squares vanish at x = -2 and x = 4 without going negative, so the product keeps its sign
    // on both sides of these zeros.
    const Single nearZero = (x + 2.0F) * (x + 2.0F);
    const Single farZero = (x - 4.0F) * (x - 4.0F);
    // At x = -3 this is 1 * 1 * -4 * 49 * -9 = 1764, the value evenZerosCurve puts in its top row.
    return (x + 4.0F) * nearZero * (x - 1.0F) * farZero * (x - 6.0F);
}

// Column 308 gives x = 0.91 and f = 1.21, which falls in row 20 + 73 = 93.
constexpr LessonCurve fallingCurve{
    .first = 8,
    .last = 308,
    .xFor = [](int16_t c) { return asSingle(c) * 0.4F / 300.0F + 0.5F; },
    .valueAt = [](Single x) { return 1.0F / (x * x); },
    .rowFor = [](Single f) { return int16_t(20 + integerPartToInt16((4.0F - f) * 79.0F / 3.0F)); },
};
// Column 158 gives x = -0.25 and f = -4, which falls in row 60 + 30 = 90.
constexpr LessonCurve leftOfPole{
    .first = 80,
    .last = 158,
    .xFor = [](int16_t c) { return (asSingle(c) - 28.0F) * 2.75F / 130.0F + (-3.0F); },
    .valueAt = reciprocal,
    .rowFor = [](Single f) { return int16_t(60 + integerPartToInt16((-0.33F - f) * 8.196721F)); },
};
// Uses the same x step per column as leftOfPole, so both branches share one scale. Column 164
// gives x = 0.25 and f = 4, in row 30.
constexpr LessonCurve rightOfPole{
    .first = 164,
    .last = 250,
    .xFor = [](int16_t c) { return (asSingle(c) - 164.0F) * 2.75F / 130.0F + 0.25F; },
    .valueAt = reciprocal,
    .rowFor = [](Single f) { return int16_t(30 + integerPartToInt16((4.0F - f) * 8.196721F)); },
};
// x runs from -3 to 5, which leaves the zeros at -4 and 6 outside the picture. f = 1764 falls in
// row 101, 0 in row 130 and -1764 in row 159.
constexpr LessonCurve evenZerosCurve{
    .first = 40,
    .last = 300,
    .xFor = [](int16_t c) { return (8.0F * asSingle(c) - 320.0F) / 260.0F + (-3.0F); },
    .valueAt = evenZerosPolynomial,
    .rowFor = [](Single f) { return int16_t(101 + integerPartToInt16((1764.0F - f) * 58.0F / 3528.0F)); },
};

constexpr LessonStep assumptionPiece[] = {
    LessonText{4, 41, "THIS  METHOD  FINDS THE REAL ROOTS OF A"},
    LessonText{5, 41, "CONTINUOUS FUNCTION F(X)  ASSUMING THAT"},
    LessonText{6, 41, "AN INTERVAL X1   X   X2  HAS BEEN FOUND"},
    // The two signs fall into the blanks of row 6: X1 <= X <= X2.
    LessOrEqualSign{440, 40},
    LessOrEqualSign{471, 40},
    LessonText{7, 41, "SUCH THAT  F(X1)F(X2) < 0 ."},
};

constexpr LessonStep picturePiece[] = {
    assumptionAxes,
    fallingCurve,
    // Each end of the interval is marked from the axis down to the curve.
    CurveMark{40, 60},
    LessonText{9, 5, "X1"},
    CurveMark{280, 60},
    LessonText{7, 35, "X2"},
};

constexpr LessonStep midpointRulePiece[] = {
    LessonText{8, 41, "THE  METHOD  UNDERTAKES TO DECREASE THE"},
    LessonText{9, 41, "SIZE OF THE INTERVAL. THIS DECREASE  IS"},
    LessonText{10, 41, "ACCOMPLISHED BY EVALUATING THE FUNCTION"},
    LessonText{11, 41, "F(X) AT THE MIDPOINT OF THE INTERVAL,"},
    LessonText{12, 41, "THAT IS COMPUTING F((X1+X2)/2)."},
};

// Adds to the graph picturePiece left on the screen. Column 160 is halfway between the ends marked
// at 40 and 280; the line is the fraction bar between X1+X2 and 2.
constexpr LessonStep midpointMarkPiece[] = {
    CurveMark{160, 60},
    LessonText{5, 19, "X1+X2"},
    LessonLine{143, 44, 180, 44},
    LessonText{7, 21, "2"},
};

// The cases match BisectionUnit::halvingStep: 0 ends in rootFound, <0 moves rightEnd to the
// midpoint, and >0 moves leftEnd.
constexpr LessonStep halfChoicePiece[] = {
    LessonText{13, 41, "IF THIS VALUE IS NOT ZERO,THEN THERE IS"},
    LessonText{14, 2, "A SIGN CHANGE IN ONE OF THE TWO HALVES OF THE ORIGINAL  INTERVAL AND WE PICK A"},
    LessonText{15, 2, "NEW, DECREASED INTERVAL WITH THE SIGN CHANGE BY :"},
    LessonText{16, 49, "0   A ZERO AT (X1+X2)/2"},
    LessonText{17, 28, "F(X1)F((X1+X2)/2)=  <0   NEW INTERVAL (X1,(X1+X2)/2)"},
    LessonText{18, 48, ">0   NEW INTERVAL ((X1+X2)/2,X2)"},
    // The bar in column 46 that joins the three cases.
    LessonLine{364, 120, 364, 144},
    LessonText{19, 2, "THUS,(X1+X2)/2 REPLACES EITHER X1 OR X2.REPEAT THE PROCESS AGAIN AND AGAIN."},
    LessonText{20, 2, "EACH REPETITION HALVES THE LENGTH OF THE INTERVAL."},
};

// The marks at columns 125 and 200 lie on different branches, near x = -0.95 and x = 1.01, so the
// signs differ although 1/x has no zero between them.
constexpr LessonStep polePiece[] = {
    poly::BodyCleared{},
    LessonText{4, 43, "THE BISECTION METHOD DOES NOT WORK IF"},
    LessonText{5, 43, "F(X) HAS A POLE.F(X) CHANGES ITS SIGN"},
    LessonText{6, 43, "IN [X1,X2], BUT DOES  NOT  HAVE ZEROS"},
    LessonText{7, 43, "THERE."},
    LessonText{8, 43, "THIS  CASE  DOES  NOT HAPPEN IN  THIS"},
    LessonText{9, 43, "PROGRAM  BECAUSE ALL POLYNOMIALS  ARE"},
    LessonText{10, 43, "CONTINUOUS EVERYWHERE."},
    poleAxes,
    leftOfPole,
    CurveMark{125, 60},
    LessonLine{161, 30, 161, 90},  // the asymptote
    rightOfPole,
    CurveMark{200, 60},
    LessonText{7, 16, "X1"},
    LessonText{9, 25, "X2"},
};

// By the curve's scale x = -2 lies at column 72.5 and x = 4 at 267.5, so the arrows at 72 and 266
// move with that scale.
constexpr LessonStep evenZerosPiece[] = {
    LessonText{14, 43, "THIS  METHOD IS  UNABLE TO FIND  EVEN"},
    LessonText{15, 43, "MULTIPLE  ZEROS BECAUSE THE  FUNCTION"},
    LessonText{16, 43, "KEEPS THE SAME SIGN ON EITHER SIDE OF"},
    LessonText{17, 43, "THE ZERO."},
    evenZerosAxes,
    evenZerosCurve,
    // Two arrows pointing down at the double zeros.
    LessonLine{72, 100, 72, 123},
    LessonLine{72, 123, 69, 119},
    LessonLine{72, 123, 75, 119},
    LessonLine{266, 100, 266, 123},
    LessonLine{266, 123, 263, 119},
    LessonLine{266, 123, 269, 119},
};

constexpr poly::LessonPiece pieces[] = {
    assumptionPiece, picturePiece, midpointRulePiece, midpointMarkPiece,
    halfChoicePiece, polePiece,    evenZerosPiece,
};

constexpr poly::Lesson lesson{shell::bisectionUnit.profile.menuTitle, pieces};
}  // namespace

const poly::Lesson& bisectionLesson() { return lesson; }

}  // namespace bisection
