// Every text of a lesson lands on cells that nothing drawn before it has lit, so that
// printing it (blanks included) leaves every curve, line and earlier text whole.
#include <cstring>
#include <set>
#include <utility>

#include "lesson_fixture.h"

namespace lessons_testing {
namespace {

using Pixel = std::pair<int16_t, int16_t>;

// The lit pixels under the cells a text will replace.
std::vector<Pixel> litUnder(const console::Screen& screen, const poly::LessonText& text) {
    std::vector<Pixel> lit;
    const auto length = int16_t(std::strlen(text.text));
    for (int16_t column = text.column; column < text.column + length; ++column)
        for (int16_t y = int16_t(8 * (text.row - 1)); y < 8 * text.row; ++y)
            for (int16_t x = int16_t(8 * (column - 1)); x < 8 * column; ++x)
                if (screen.pixel(x, y)) lit.emplace_back(x, y);
    return lit;
}

TEST(LessonOverprint, NoTextFallsOnAPixelDrawnBeforeIt) {
    struct Case {
        UnitKind kind;
        std::set<Pixel> mayCut;
    };
    const Case cases[] = {
        {UnitKind::Newton, {}},
        // The bar joining the three cases ends at y 144, the top pixel row of text row 19,
        // whose sentence follows it; the bar then spans rows 16 to 18, the three cases.
        {UnitKind::Bisection, {{364, 144}}},
    };
    for (const auto& c : cases) {
        LessonRun run(c.kind, "");
        auto& unit = run.unit();
        unit.prepareLessonScreen();
        const poly::LessonText title{2, 16, run.lesson().title};
        int texts = 0;
        std::set<Pixel> cut;
        auto checkAndDraw = [&](const poly::LessonStep& step, std::size_t piece) {
            if (const auto* text = std::get_if<poly::LessonText>(&step)) {
                ++texts;
                // The texts keep to the title row and the body, each on one row.
                EXPECT_TRUE(text->row >= 2 && text->row <= 20) << text->text;
                EXPECT_LE(text->column + int(std::strlen(text->text)) - 1, 79) << text->text;
                std::vector<Pixel> lit;
                for (const auto& pixel : litUnder(run.screen(), *text))
                    if (c.mayCut.count(pixel)) {
                        cut.insert(pixel);
                    } else {
                        lit.push_back(pixel);
                    }
                EXPECT_TRUE(lit.empty())
                    << unitName(c.kind) << " piece " << piece << ": \"" << text->text << "\" covers ("
                    << lit.front().first << "," << lit.front().second << ")";
            }
            poly::drawLessonStep(unit, step);
        };
        checkAndDraw(title, 0);
        for (std::size_t piece = 0; piece < run.lesson().pieces.size(); ++piece)
            for (const auto& step : run.lesson().pieces[piece]) checkAndDraw(step, piece + 1);
        EXPECT_GT(texts, 20) << unitName(c.kind);
        // The one pixel allowed to be cut is really drawn before its text.
        EXPECT_EQ(cut, c.mayCut) << unitName(c.kind);
    }
}

}  // namespace
}  // namespace lessons_testing
