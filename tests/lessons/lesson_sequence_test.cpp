// The pieces of both lessons as the student goes through them: the questions after each
// piece, the second screen, the repeat, and drawings whose order or ends matter.
#include <algorithm>
#include <cstring>

#include "lesson_fixture.h"
#include "support/unit_texts.h"

namespace lessons_testing {
namespace {

const char* const continueQuestion = testing_support::continueOrMenuQuestion.c_str();
const char* const endQuestion = testing_support::endOfUnitQuestion.c_str();

struct Unit {
    UnitKind kind;
    int16_t pieces;
    int16_t secondScreenPiece;  // the piece that begins with clearBody, from 1
};
const Unit units[] = {{UnitKind::Newton, 9, 5}, {UnitKind::Bisection, 7, 6}};

TEST(LessonSequence, EachPieceAsksToGoOnAndTheLastAsksForTheEnd) {
    for (const auto& u : units) {
        LessonRun run(u.kind, spaces(u.pieces - 1));
        EXPECT_FALSE(run.showLesson()) << unitName(u.kind);
        ASSERT_EQ(run.shots().size(), std::size_t(u.pieces)) << unitName(u.kind);
        for (std::size_t k = 0; k + 1 < run.shots().size(); ++k)
            EXPECT_EQ(rowText(run.shots()[k], 23).substr(3, std::strlen(continueQuestion)), continueQuestion)
                << unitName(u.kind) << " piece " << k + 1;
        EXPECT_EQ(rowText(run.screen(), 23).substr(3, std::strlen(endQuestion)), endQuestion)
            << unitName(u.kind);
        const std::string title = u.kind == UnitKind::Newton
                                      ? "       N E W T O N ' S       M E T H O D        "
                                      : "       B I S E C T I O N     M E T H O D        ";
        EXPECT_EQ(rowText(run.screen(), 2),
                  std::string(15, ' ') + title + std::string(65 - title.size(), ' '))
            << unitName(u.kind);
    }
}

TEST(LessonSequence, MenuConfirmedLeavesAtOnceAtEveryPiece) {
    for (const auto& u : units) {
        for (int16_t piece = 1; piece < u.pieces; ++piece) {
            // Spaces after the confirmation would show the next pieces if the lesson went on.
            LessonRun run(u.kind, spaces(piece - 1) + "MY" + spaces(u.pieces));
            const auto where = std::string(unitName(u.kind)) + " piece " + std::to_string(piece);
            ASSERT_TRUE(run.showLesson()) << where;
            EXPECT_EQ(run.unit().shell.answerText, "Y") << where;
            ASSERT_EQ(run.shots().size(), std::size_t(piece + 1)) << where;
            EXPECT_EQ(firstPixelDifference(run.screen(), run.shots()[std::size_t(piece - 1)], 0,
                                           aboveThePromptLine),
                      "")
                << where;
        }
    }
}

TEST(LessonSequence, MenuDeclinedGoesOnFromTheSamePiece) {
    for (const auto& u : units) {
        LessonRun plain(u.kind, spaces(u.pieces - 1));
        plain.showLesson();
        for (int16_t piece = 1; piece < u.pieces; ++piece) {
            LessonRun run(u.kind, spaces(piece - 1) + "MN" + spaces(u.pieces - piece));
            const auto where = std::string(unitName(u.kind)) + " piece " + std::to_string(piece);
            EXPECT_FALSE(run.showLesson()) << where;
            // After N the same continue question waits over the same picture.
            const auto& again = run.shots().at(std::size_t(piece + 1));
            EXPECT_EQ(rowText(again, 23).substr(3, std::strlen(continueQuestion)), continueQuestion) << where;
            EXPECT_EQ(firstPixelDifference(again, run.shots()[std::size_t(piece - 1)], 0, aboveThePromptLine),
                      "")
                << where;
            EXPECT_EQ(firstPixelDifference(run.screen(), plain.screen()), "") << where;
            for (int16_t row = 1; row <= 25; ++row)
                EXPECT_EQ(rowText(run.screen(), row), rowText(plain.screen(), row))
                    << where << " row " << row;
        }
    }
}

TEST(LessonSequence, EndOfUnitMenuReturnsWithoutConfirmation) {
    for (const auto& u : units) {
        LessonRun run(u.kind, spaces(u.pieces - 1) + "M");
        EXPECT_TRUE(run.showLesson()) << unitName(u.kind);
        EXPECT_EQ(run.unit().shell.answerText, "M") << unitName(u.kind);
        EXPECT_EQ(run.shots().size(), std::size_t(u.pieces)) << unitName(u.kind);
    }
}

TEST(LessonSequence, OneShowsThePiecesAgainUnderTheSameTitleAndFrame) {
    for (const auto& u : units) {
        LessonRun once(u.kind, spaces(u.pieces - 1));
        once.showLesson();
        LessonRun twice(u.kind, spaces(u.pieces - 1) + "1" + spaces(u.pieces - 1));
        EXPECT_FALSE(twice.showLesson()) << unitName(u.kind);
        ASSERT_EQ(twice.shots().size(), std::size_t(2 * u.pieces)) << unitName(u.kind);
        // The first piece again over a blanked body: nothing of the second screen is left.
        const auto& firstPieceAgain = twice.shots()[std::size_t(u.pieces)];
        EXPECT_EQ(firstPixelDifference(firstPieceAgain, twice.shots()[0], 0, aboveThePromptLine), "")
            << unitName(u.kind);
        for (int16_t row = 1; row <= 22; ++row)
            EXPECT_EQ(rowText(firstPieceAgain, row), rowText(twice.shots()[0], row))
                << unitName(u.kind) << " row " << row;
        EXPECT_EQ(firstPixelDifference(twice.screen(), once.screen()), "") << unitName(u.kind);
        for (int16_t row = 1; row <= 25; ++row)
            EXPECT_EQ(rowText(twice.screen(), row), rowText(once.screen(), row))
                << unitName(u.kind) << " row " << row;
    }
}

TEST(LessonSequence, SecondScreenBeginsOnABlankBody) {
    for (const auto& u : units) {
        LessonRun run(u.kind, spaces(u.pieces - 1));
        run.showLesson();
        const auto& before = run.shots()[std::size_t(u.secondScreenPiece - 2)];
        const auto& after = run.shots()[std::size_t(u.secondScreenPiece - 1)];
        // The first screen filled its lower rows; the second screen's first piece leaves
        // text rows 14 to 20 to the picture that comes later.
        bool lowerRowsUsed = false;
        for (int16_t y = 104; y < 160; ++y)
            for (int16_t x = 8; x < 632; ++x) {
                lowerRowsUsed = lowerRowsUsed || before.pixel(x, y);
                ASSERT_FALSE(after.pixel(x, y)) << unitName(u.kind) << " at (" << x << "," << y << ")";
            }
        EXPECT_TRUE(lowerRowsUsed) << unitName(u.kind);
        // Title and frame stay.
        EXPECT_EQ(firstPixelDifference(before, after, 0, 24), "") << unitName(u.kind);
        EXPECT_EQ(rowText(after, 2), rowText(before, 2)) << unitName(u.kind);
    }
}

// Lines whose every pixel must be lit when the question after a piece is asked, and
// lines that would be there had the drawing started from the other end or the tip.
TEST(LessonDrawings, BarsAfterTheirTextsAndHeadsOffTheTip) {
    struct Case {
        UnitKind kind;
        int16_t piece;
        int16_t x1, y1, x2, y2;
        bool whole;
        const char* what;
    };
    const Case cases[] = {
        {UnitKind::Newton, 4, 216, 147, 275, 147, true, "fraction bar under the numerator"},
        {UnitKind::Newton, 3, 161, 94, 172, 90, true, "second head line of the first tangent"},
        {UnitKind::Newton, 3, 160, 94, 172, 90, false, "that head line from the tip"},
        {UnitKind::Newton, 8, 114, 150, 126, 147, true, "second head line of the local-minimum tangent"},
        {UnitKind::Newton, 8, 110, 150, 126, 147, false, "that head line from the tip"},
        {UnitKind::Newton, 5, 180, 60, 180, 39, true, "move up to the inflection curve"},
        {UnitKind::Newton, 5, 180, 38, 120, 60, true, "tangent from one pixel higher"},
        {UnitKind::Bisection, 4, 143, 44, 180, 44, true, "fraction bar of the midpoint"},
        {UnitKind::Bisection, 5, 364, 120, 364, 143, true, "bar joining the three cases"},
        {UnitKind::Bisection, 2, 40, 60, 40, 39, true, "mark from the axis to the curve at X1"},
        {UnitKind::Bisection, 2, 280, 60, 280, 90, true, "mark from the axis to the curve at X2"},
        {UnitKind::Bisection, 4, 160, 60, 160, 73, true, "mark at the midpoint"},
        {UnitKind::Bisection, 6, 125, 60, 125, 65, true, "mark left of the pole"},
        {UnitKind::Bisection, 6, 200, 60, 200, 54, true, "mark right of the pole"},
    };
    for (const auto& c : cases) {
        LessonRun run(c.kind, spaces(c.piece));
        run.showLesson();
        const auto& screen = run.shots().at(std::size_t(c.piece - 1));
        EXPECT_EQ(holdsLine(screen, c.x1, c.y1, c.x2, c.y2), c.whole) << unitName(c.kind) << ": " << c.what;
    }
}

TEST(LessonDrawings, LessOrEqualSignsStandInRowSixOnBothPasses) {
    const auto pieces = int16_t(bisection::bisectionLesson().pieces.size());
    LessonRun run(UnitKind::Bisection, spaces(pieces - 1) + "1");
    run.showLesson();
    const auto& sign = run.unit().images.lessOrEqualImage;
    ASSERT_NE(std::count(sign.pixels.begin(), sign.pixels.end(), 1), 0);
    for (const auto pass : {std::size_t(0), std::size_t(pieces)}) {
        const auto& screen = run.shots().at(pass);
        for (const int16_t left : {440, 471}) {
            const auto placed = screen.capture(left, 40, int16_t(left + 7), 47);
            EXPECT_EQ(placed.pixels, sign.pixels) << "sign at " << left << " on pass " << (pass == 0 ? 1 : 2);
        }
        EXPECT_EQ(rowText(screen, 6).substr(40, 39), "AN INTERVAL X1   X   X2  HAS BEEN FOUND");
    }
}

TEST(LessonTexts, SentencesThatContinueAndCasesThatAlign) {
    struct Case {
        UnitKind kind;
        int16_t piece, row;
        std::string text;
    };
    const Case cases[] = {
        {UnitKind::Newton, 2, 6, std::string(40, ' ') + "IONS.LET X0 BE ONE ROOT OF F(X)=0.WHILE "},
        {UnitKind::Newton, 3, 9, std::string(40, ' ') + "OXIMATION. LET X1 BE A SUCH  GUESS. NOW "},
        {UnitKind::Newton, 4, 19,
         std::string(12, ' ') + "X(N+1)= X(N) -               GOING FROM ONE GUESS  X(N) TO THE      "},
        {UnitKind::Bisection, 5, 16, std::string(48, ' ') + "0   A ZERO AT (X1+X2)/2         "},
        {UnitKind::Bisection, 5, 17,
         std::string(27, ' ') + "F(X1)F((X1+X2)/2)=  <0   NEW INTERVAL (X1,(X1+X2)/2) "},
        {UnitKind::Bisection, 5, 18, std::string(47, ' ') + ">0   NEW INTERVAL ((X1+X2)/2,X2) "},
    };
    for (const auto& c : cases) {
        LessonRun run(c.kind, spaces(c.piece));
        run.showLesson();
        EXPECT_EQ(rowText(run.shots().at(std::size_t(c.piece - 1)), c.row), c.text)
            << unitName(c.kind) << " row " << c.row;
    }
}

}  // namespace
}  // namespace lessons_testing
