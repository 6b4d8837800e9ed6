#include "newton/newton_lesson.h"

#include "shell/package_units.h"

namespace newton {

namespace {
using console::integerPartToInt16;
using console::Single;
using poly::asSingle;
using poly::LessonAxes;
using poly::LessonCurve;
using poly::LessonLine;
using poly::LessonStep;
using poly::LessonText;

// The three pictures: the method, the inflection point and the local minimum.
constexpr LessonAxes methodAxes{94, 306, 108, 25};
constexpr LessonAxes inflectionAxes{60, 307, 92, 25};
constexpr LessonAxes minimumAxes{150, 306, 159, 100};

Single negativeReciprocal(Single x) { return -1.0F / x; }

constexpr LessonCurve risingCurve{
    .first = 80,
    .last = 310,
    .xFor = [](int16_t i) { return (4.0F * asSingle(i) - 80.0F) / 290.0F + 1.0F; },
    .valueAt = [](Single x) { return x * x * x; },
    .rowFor = [](Single f) { return int16_t(25 + integerPartToInt16((125.0F - f) * 82.0F / 124.0F)); },
    .columnShift = -50,
};
constexpr LessonCurve leftBranch{
    .first = 80,
    .last = 160,
    .xFor = [](int16_t i) { return (asSingle(i) - 80.0F) * 1.5F / 80.0F + (-2.0F); },
    .valueAt = negativeReciprocal,
    .rowFor = [](Single f) { return int16_t(56 + integerPartToInt16((2.0F - f) * 20.0F)); },
};
constexpr LessonCurve rightBranch{
    .first = 160,
    .last = 240,
    .xFor = [](int16_t i) { return (asSingle(i) - 160.0F) * 1.5F / 80.0F + 0.5F; },
    .valueAt = negativeReciprocal,
    .rowFor = [](Single f) { return int16_t(26 + integerPartToInt16((-0.5F - f) * 20.0F)); },
};
constexpr LessonCurve minimumCurve{
    .first = 80,
    .last = 200,
    .xFor = [](int16_t i) { return (asSingle(i) - 60.0F) / 160.0F + (-0.5F); },
    .valueAt = [](Single x) { return x * x; },
    .rowFor = [](Single f) { return int16_t(86 + integerPartToInt16((0.25F - f) * 160.0F)); },
};

constexpr LessonStep rootPiece[] = {
    LessonText{4, 41, "THIS METHOD  COMPUTES THE REAL ROOTS OF"},
    LessonText{5, 41, "A FUNCTION USING SUCCESSIVE APPROXIMAT-"},
    LessonText{6, 41, "IONS.LET X0 BE ONE ROOT OF F(X)=0."},
    methodAxes,
    risingCurve,
    LessonText{11, 12, "X0"},
    LessonText{4, 22, "F(X)"},
    LessonLine{186, 34, 220, 46},
    LessonLine{220, 46, 217, 41},
    LessonLine{220, 46, 212, 47},
};

constexpr LessonStep guessPiece[] = {
    LessonText{6, 75, "WHILE"},
    LessonText{7, 41, "IT MAY BE IMPOSSIBLE TO FIND X0 EXACTLY"},
    LessonText{8, 41, "WE CAN USUALLY GUESS A REASONABLE APPR-"},
    LessonText{9, 41, "OXIMATION. LET X1 BE A SUCH  GUESS."},
    LessonText{13, 32, "X1"},
    LessonLine{256, 94, 256, 92},
};

constexpr LessonStep stepPiece[] = {
    LessonText{9, 77, "NOW"},
    LessonText{10, 41, "MOVE  FROM  X1 TO THE POINT (X1,F(X1)),"},
    LessonText{11, 41, "THEN BACK ALONG THE TANGENT LINE TO ITS"},
    LessonText{12, 41, "POINT OF INTERSECTION  WITH THE X AXIS,"},
    LessonText{13, 41, "SAY X2. TAKE THIS VALUE AS A NEW  GUESS"},
    LessonText{14, 41, "AND START THE WHOLE PROCESS AGAIN."},
    // The move up from X1 to the curve.
    LessonLine{256, 94, 256, 27},
    LessonLine{256, 27, 259, 31},
    LessonLine{256, 27, 253, 31},
    // The tangent down to the axis at X2.
    LessonLine{256, 27, 160, 94},
    LessonLine{160, 94, 161, 89},
    LessonLine{161, 94, 172, 90},
    LessonText{13, 20, "X2"},
    LessonText{7, 10, "TANGENT LINE"},
    LessonLine{165, 58, 175, 78},
    LessonLine{175, 78, 178, 74},
    LessonLine{175, 78, 171, 78},
};

constexpr LessonStep formulaPiece[] = {
    LessonText{15, 2, "IN GENERAL LET X(N) BE THE CURRENT GUESS.THEN THE TANGENT LINE IS :"},
    LessonText{16, 4, "Y(X)= F[X(N)] + [F'(X(N))] [X-X(N)]   AND THE VALUE WHERE Y(X)=0 IS :"},
    LessonText{18, 28, "F[X(N)]       THIS FORMULA PROVIDES A METHOD OF"},
    LessonText{19, 13, "X(N+1)= X(N) -               GOING FROM ONE GUESS  X(N) TO THE"},
    // The bar follows the text of its row, whose blanks would erase it.
    LessonLine{216, 147, 275, 147},
    LessonText{20, 28, "F'[X(N)]      NEXT GUESS X(N+1)."},
};

constexpr LessonStep inflectionPiece[] = {
    poly::BodyCleared{},
    LessonText{4, 43, "THE NEWTON'S METHOD  WHEN IT WORKS IS"},
    LessonText{5, 43, "FAST BUT THERE ARE RESTRICTIONS :"},
    LessonText{7, 43, "INFLECTION POINT:"},
    LessonText{9, 47, "THE METHOD DOES NOT CLOSE IN ON A"},
    LessonText{10, 47, "ZERO."},
    inflectionAxes,
    leftBranch,
    rightBranch,
    LessonText{7, 24, "X1"},
    LessonLine{180, 60, 180, 39},
    LessonLine{180, 39, 176, 43},
    LessonLine{180, 39, 184, 42},
    LessonLine{180, 38, 120, 60},
    LessonLine{120, 60, 123, 56},
    LessonLine{120, 60, 130, 59},
    LessonText{7, 15, "X2"},
};

constexpr LessonStep secondStepPiece[] = {
    LessonLine{120, 60, 120, 80}, LessonLine{120, 80, 116, 76}, LessonLine{120, 80, 124, 76},
    LessonLine{120, 80, 216, 60}, LessonLine{216, 60, 210, 64}, LessonText{9, 28, "X3"},
};

constexpr LessonStep thirdStepPiece[] = {
    LessonLine{216, 60, 216, 28}, LessonLine{216, 28, 220, 32}, LessonLine{216, 28, 212, 32},
    LessonLine{216, 28, 30, 60},  LessonLine{30, 60, 36, 56},   LessonText{9, 5, "X4"},
};

constexpr LessonStep minimumPiece[] = {
    LessonText{15, 43, "LOCAL MINIMUM (MAXIMUM IF F(X)<0):"},
    LessonText{17, 48, "NO CONVERGENCE."},
    minimumAxes,
    minimumCurve,
    LessonText{14, 17, "F(X)"},
    LessonText{20, 23, "X1"},
    LessonLine{178, 150, 178, 116},
    LessonLine{178, 116, 175, 121},
    LessonLine{178, 116, 181, 121},
    LessonLine{178, 116, 110, 150},
    LessonLine{110, 150, 115, 143},
    LessonLine{114, 150, 126, 147},
    LessonText{20, 14, "X2"},
};

constexpr LessonStep stepBackPiece[] = {
    LessonLine{110, 150, 110, 120}, LessonLine{110, 120, 107, 124}, LessonLine{110, 120, 113, 124},
    LessonLine{110, 120, 204, 150}, LessonLine{204, 150, 201, 145}, LessonText{20, 26, "X3"},
};

constexpr poly::LessonPiece pieces[] = {
    rootPiece,       guessPiece,     stepPiece,    formulaPiece,  inflectionPiece,
    secondStepPiece, thirdStepPiece, minimumPiece, stepBackPiece,
};

constexpr poly::Lesson lesson{shell::newtonUnit.profile.menuTitle, pieces};
}  // namespace

const poly::Lesson& newtonLesson() { return lesson; }

}  // namespace newton
