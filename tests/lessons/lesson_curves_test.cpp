// The curves and axis arrows of both lessons, each drawn alone on a fresh lesson screen.
#include <algorithm>
#include <vector>

#include "lesson_fixture.h"

namespace lessons_testing {
namespace {

// The steps of one kind, in the order the lesson draws them.
template <class Step>
std::vector<Step> stepsOf(const poly::Lesson& lesson) {
    std::vector<Step> found;
    for (const auto& piece : lesson.pieces)
        for (const auto& step : piece)
            if (const auto* wanted = std::get_if<Step>(&step)) found.push_back(*wanted);
    return found;
}

// A unit with the lesson frame and one curve drawn on it.
struct DrawnCurve {
    DrawnCurve(UnitKind kind, std::size_t index) : run(kind, "") {
        const auto curves = stepsOf<poly::LessonCurve>(run.lesson());
        EXPECT_LT(index, curves.size());
        curve = curves.at(index);
        run.unit().prepareLessonScreen();
        poly::drawLessonCurve(run.unit(), curve);
    }
    int16_t rowAtColumn(int16_t column) const {
        return run.unit().sampleTable.plotRow[std::size_t(column - curve.columnShift)];
    }
    LessonRun run;
    poly::LessonCurve curve{};
};

TEST(LessonCurves, PassThroughTheNamedPoints) {
    // (x, y) of a point the lesson names, by curve in drawing order; x is the pixel column.
    struct Case {
        UnitKind kind;
        std::size_t curve;
        int16_t x, y;
    };
    const Case cases[] = {
        {UnitKind::Newton, 0, 30, 103},     {UnitKind::Newton, 0, 260, 25},
        {UnitKind::Newton, 0, 256, 27},     {UnitKind::Newton, 1, 80, 86},
        {UnitKind::Newton, 1, 160, 56},     {UnitKind::Newton, 1, 120, 80},
        {UnitKind::Newton, 2, 160, 56},     {UnitKind::Newton, 2, 240, 26},
        {UnitKind::Newton, 2, 180, 38},     {UnitKind::Newton, 2, 216, 28},
        {UnitKind::Newton, 3, 80, 103},     {UnitKind::Newton, 3, 140, 126},
        {UnitKind::Newton, 3, 200, 103},    {UnitKind::Newton, 3, 110, 120},
        {UnitKind::Newton, 3, 178, 116},    {UnitKind::Bisection, 0, 8, 24},
        {UnitKind::Bisection, 0, 40, 39},   {UnitKind::Bisection, 0, 160, 73},
        {UnitKind::Bisection, 0, 280, 90},  {UnitKind::Bisection, 0, 308, 93},
        {UnitKind::Bisection, 1, 80, 61},   {UnitKind::Bisection, 1, 125, 65},
        {UnitKind::Bisection, 1, 158, 90},  {UnitKind::Bisection, 2, 164, 30},
        {UnitKind::Bisection, 2, 200, 54},  {UnitKind::Bisection, 2, 250, 58},
        {UnitKind::Bisection, 3, 40, 101},  {UnitKind::Bisection, 3, 300, 159},
        {UnitKind::Bisection, 3, 170, 130},
    };
    for (const auto& c : cases) {
        const DrawnCurve drawn(c.kind, c.curve);
        const auto where = std::string(unitName(c.kind)) + " curve " + std::to_string(c.curve) + " at " +
                           std::to_string(c.x);
        EXPECT_EQ(drawn.rowAtColumn(c.x), c.y) << where;
        EXPECT_TRUE(drawn.run.screen().pixel(c.x, c.y)) << where;
    }
}

TEST(LessonCurves, LitExactlyAtTheStoredRowsAndKeepTheValues) {
    // Inside the pictures' half of the body nothing but the curve's own points is lit.
    for (const auto kind : {UnitKind::Newton, UnitKind::Bisection}) {
        for (std::size_t index = 0; index < 4; ++index) {
            const DrawnCurve drawn(kind, index);
            const auto& table = drawn.run.unit().sampleTable;
            std::vector<std::pair<int16_t, int16_t>> expected;
            for (int16_t counter = drawn.curve.first; counter <= drawn.curve.last; ++counter)
                expected.emplace_back(int16_t(counter + drawn.curve.columnShift),
                                      table.plotRow[std::size_t(counter)]);
            for (int16_t y = 21; y < 164; ++y)
                for (int16_t x = 1; x < 320; ++x) {
                    const bool isPoint =
                        std::find(expected.begin(), expected.end(), std::pair{x, y}) != expected.end();
                    ASSERT_EQ(drawn.run.screen().pixel(x, y), isPoint)
                        << unitName(kind) << " curve " << index << " at (" << x << "," << y << ")";
                }
        }
    }
    // The values are kept as well: x = 5 at the end of the rising curve, x = -3 at the
    // start of the even-zeros curve, both exact in single precision.
    EXPECT_EQ(DrawnCurve(UnitKind::Newton, 0).run.unit().sampleTable.sample[310].value(), 125.0F);
    EXPECT_EQ(DrawnCurve(UnitKind::Bisection, 3).run.unit().sampleTable.sample[40].value(), 1764.0F);
}

TEST(LessonCurves, MeetOrAvoidTheirAxes) {
    const DrawnCurve rising(UnitKind::Newton, 0);
    for (int16_t x = 30; x <= 260; ++x)
        EXPECT_EQ(rising.rowAtColumn(x) == 94, x >= 92 && x <= 96) << "rising curve on the axis at " << x;

    const DrawnCurve minimum(UnitKind::Newton, 3);
    for (int16_t x = 80; x <= 200; ++x) {
        EXPECT_LE(minimum.rowAtColumn(x), 126) << x;
        EXPECT_EQ(minimum.rowAtColumn(x) == 126, x == 140) << "lowest point at " << x;
    }

    const DrawnCurve falling(UnitKind::Bisection, 0);
    for (int16_t x = 8; x <= 308; ++x)
        EXPECT_EQ(falling.rowAtColumn(x) >= 60, x >= 102) << "falling curve reaches the axis at " << x;

    const DrawnCurve leftOfPole(UnitKind::Bisection, 1);
    for (int16_t x = 80; x <= 158; ++x) EXPECT_GT(leftOfPole.rowAtColumn(x), 60) << x;
    const DrawnCurve rightOfPole(UnitKind::Bisection, 2);
    for (int16_t x = 164; x <= 250; ++x) EXPECT_LT(rightOfPole.rowAtColumn(x), 60) << x;

    // Down to just above the axis at the first double zero, across it at 170, and along
    // it at the second double zero.
    const DrawnCurve evenZeros(UnitKind::Bisection, 3);
    for (int16_t x = 40; x < 170; ++x) {
        EXPECT_LT(evenZeros.rowAtColumn(x), 130) << x;
        EXPECT_EQ(evenZeros.rowAtColumn(x) == 129, x >= 67 && x <= 78) << "just above the axis at " << x;
    }
    for (int16_t x = 230; x <= 300; ++x) {
        EXPECT_GE(evenZeros.rowAtColumn(x), 130) << x;
        EXPECT_EQ(evenZeros.rowAtColumn(x) == 130, x >= 262 && x <= 273) << "on the axis at " << x;
    }
}

TEST(LessonAxes, ArrowsEndWhereTheirPicturesSay) {
    struct Case {
        UnitKind kind;
        std::size_t picture;
        int16_t a, h, b, t;
    };
    const Case cases[] = {
        {UnitKind::Newton, 0, 94, 306, 108, 25},   {UnitKind::Newton, 1, 60, 307, 92, 25},
        {UnitKind::Newton, 2, 150, 306, 159, 100}, {UnitKind::Bisection, 0, 60, 306, 92, 25},
        {UnitKind::Bisection, 1, 60, 307, 92, 25}, {UnitKind::Bisection, 2, 130, 306, 159, 100},
    };
    for (const auto& c : cases) {
        LessonRun run(c.kind, "");
        const auto axes = stepsOf<poly::LessonAxes>(run.lesson());
        ASSERT_EQ(axes.size(), 3u);
        run.unit().prepareLessonScreen();
        poly::drawLessonAxes(run.unit(), axes[c.picture]);
        const auto& screen = run.screen();
        const auto where = std::string(unitName(c.kind)) + " picture " + std::to_string(c.picture + 1);
        const struct {
            int16_t x, y;
            bool lit;
        } points[] = {
            {8, c.a, true},
            {7, c.a, false},
            {310, c.a, true},
            {311, c.a, false},
            {c.h, int16_t(c.a - 2), true},
            {int16_t(c.h - 1), int16_t(c.a - 2), false},
            {c.h, int16_t(c.a + 2), true},
            {int16_t(c.h - 1), int16_t(c.a + 2), false},
            {22, c.b, true},
            {22, int16_t(c.b + 1), false},
            {22, c.t, true},
            {22, int16_t(c.t - 1), false},
            {19, int16_t(c.t + 3), true},
            {18, int16_t(c.t + 3), false},
            {25, int16_t(c.t + 3), true},
            {26, int16_t(c.t + 3), false},
        };
        for (const auto& p : points)
            EXPECT_EQ(screen.pixel(p.x, p.y), p.lit) << where << " at (" << p.x << "," << p.y << ")";
    }
}

}  // namespace
}  // namespace lessons_testing
