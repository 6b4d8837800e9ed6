// What is read off the homework's graphics screen: the polynomial's two rows as one line,
// and a graph's labels as one line for each axis, where the program's layout says they stand.
#include "wrappers/screen_reading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontends/headless/headless_front_end.h"
#include "session/console.h"
#include "wrappers/passing_front_end.h"
#include "wrappers/transcript.h"

namespace console {
namespace {

using Lines = std::vector<std::string>;
using Printed = std::vector<std::pair<std::pair<int16_t, int16_t>, std::string>>;  // (row, column), text

Screen graphicsScreenWith(const Printed& printed) {
    Screen screen;
    screen.setGraphicsMode();
    for (const auto& [place, text] : printed) {
        screen.locate(place.first, place.second);
        screen.print(text);
    }
    return screen;
}

// The homework's layout: the graph above row 21, the powers on row 21 above the terms on 22.
const ReadingLayout homework{21, 22, "P(X)=", 20, "X", "P(X)"};

// What a reading that began on an empty graphics screen reads next.
Lines readingOf(const Screen& screen, const ReadingLayout& layout = homework) {
    ScreenReading reading(graphicsScreenWith({}), layout);
    return reading.newLines(screen);
}

TEST(PolynomialLine, EachPowerIsReadAfterItsX) {
    struct Case {
        const char* what;
        Printed printed;
        std::string read;
    };
    const Case cases[] = {
        {"3x^2 - 2x + 5", {{{22, 1}, "P(X)= 3 X - 2 X + 5"}, {{21, 10}, "2"}}, "P(X)= 3 X^2 - 2 X + 5"},
        {"x^2 + 1", {{{22, 1}, "P(X)= X + 1"}, {{21, 8}, "2"}}, "P(X)= X^2 + 1"},
        {"-x^3 + 2.5x", {{{22, 1}, "P(X)= - X + 2.5 X"}, {{21, 10}, "3"}}, "P(X)= - X^3 + 2.5 X"},
        {"two-digit powers, each followed by the next sign",
         {{{22, 1}, "P(X)= X  - X  + 1"}, {{21, 8}, "12"}, {{21, 13}, "11"}},
         "P(X)= X^12 - X^11 + 1"},
        {"a power in the last two columns",
         {{{22, 1}, "P(X)= X"}, {{22, 74}, "+ 4 X"}, {{21, 79}, "10"}},
         "P(X)= X" + std::string(66, ' ') + "+ 4 X^10"},
        {"a term without a power", {{{22, 1}, "P(X)= 2 X"}}, "P(X)= 2 X"},
        {"the start of the dialogue", {{{22, 1}, "P(X)= "}}, "P(X)="},
    };
    for (const Case& c : cases) EXPECT_EQ(readingOf(graphicsScreenWith(c.printed)), Lines{c.read}) << c.what;
}

TEST(PolynomialLine, ElsewhereTheTwoRowsAreReadApart) {
    // A lesson's screen, and the text screen's frame rows, are no polynomial.
    EXPECT_EQ(readingOf(graphicsScreenWith({{{21, 5}, "X1"}, {{22, 5}, "F(X)"}})), (Lines{"X1", "F(X)"}));
    Screen text;
    text.locate(21, 1);
    text.print("2");
    text.locate(22, 1);
    text.print("P(X)= X");
    ScreenReading reading(Screen{}, homework);
    EXPECT_EQ(reading.newLines(text), (Lines{"2", "P(X)= X"}));
}

TEST(PolynomialLine, IsReadAgainWhenItGrows) {
    ScreenReading reading(graphicsScreenWith({}), homework);
    Screen screen = graphicsScreenWith({{{22, 1}, "P(X)= 3 X"}, {{21, 10}, "4"}});
    EXPECT_EQ(reading.newLines(screen), Lines{"P(X)= 3 X^4"});
    EXPECT_EQ(reading.newLines(screen), Lines{}) << "nothing changed";
    // The next term and its power, as the dialogue prints them before its next question.
    screen.locate(22, 11);
    screen.print("- X");
    screen.locate(21, 14);
    screen.print("2");
    EXPECT_EQ(reading.newLines(screen), Lines{"P(X)= 3 X^4 - X^2"});
}

// The graph of x^2 + 1 over 1 to 3: the labels of the vertical scale at column 42, those of
// the horizontal axis on row 19 above the axis.
const Printed graphOverOneToThree = {
    {{1, 42}, " 10"},
    {{4, 42}, " 8"},
    {{8, 42}, " 6"},
    {{12, 42}, " 4"},
    {{16, 42}, " 2"},
    {{19, 1}, "1      1.2     1.4     1.6     1.8     2       2.2     2.4     2.6     2.8     3"},
    {{22, 1}, "P(X)= X + 1"},
    {{21, 8}, "2"},
};

TEST(GraphAxes, EachAxisIsOneLineTheHorizontalFirst) {
    EXPECT_EQ(
        readingOf(graphicsScreenWith(graphOverOneToThree)),
        (Lines{"X AXIS: 1 1.2 1.4 1.6 1.8 2 2.2 2.4 2.6 2.8 3", "P(X) AXIS: 10 8 6 4 2", "P(X)= X^2 + 1"}));
}

TEST(GraphAxes, TheLabelsKeepTheirTextsInTheOrderOfTheScreen) {
    // All values below 0: the axis on the top row, its labels below it on row 2, and the
    // scale's labels running down from there, to the left of an axis at the right end.
    const Printed allBelowZero = {
        {{2, 1}, "-2    -1.8    -1.6    -1.4    -1.2    -1      -.8     -.6     -.4     -.2      0"},
        {{4, 72}, "-1.199997"},
        {{8, 72}, "-2.399994"},
        {{12, 72}, "-3.599991"},
        {{16, 72}, "-4.799988"},
        {{20, 72}, "-5.999985"},
        {{22, 1}, "P(X)= - X - 2"},
        {{21, 10}, "2"},
    };
    EXPECT_EQ(readingOf(graphicsScreenWith(allBelowZero)),
              (Lines{"X AXIS: -2 -1.8 -1.6 -1.4 -1.2 -1 -.8 -.6 -.4 -.2 0",
                     "P(X) AXIS: -1.199997 -2.399994 -3.599991 -4.799988 -5.999985", "P(X)= - X^2 - 2"}));
    // Labels that run into each other on the screen are read as the screen shows them, and
    // so are numbers in exponent form.
    const Printed crowded = {
        {{10, 5}, "-3.0180382.263529"},
        {{10, 45}, ".754509 1.50901"},
        {{3, 40}, "1.701412E+38"},
        {{22, 1}, "P(X)= X"},
    };
    EXPECT_EQ(readingOf(graphicsScreenWith(crowded)),
              (Lines{"X AXIS: -3.0180382.263529 .754509 1.50901", "P(X) AXIS: 1.701412E+38", "P(X)= X"}));
}

TEST(GraphAxes, APlotStoppedAfterTheHorizontalLabelsHasOneLine) {
    EXPECT_EQ(
        readingOf(graphicsScreenWith({{{9, 7}, "-4      -2              2       4"}, {{22, 1}, "P(X)= X"}})),
        (Lines{"X AXIS: -4 -2 2 4", "P(X)= X"}));
}

TEST(GraphAxes, RowsWithWordsAreReadAsRows) {
    // The homework's introduction stands above the polynomial while it is typed.
    const Printed introduction = {
        {{2, 2}, "IN THIS UNIT YOU ARE GOING TO APPLY"},
        {{5, 2}, "THE POWER n."},
        {{22, 1}, "P(X)= 2 X"},
    };
    EXPECT_EQ(readingOf(graphicsScreenWith(introduction)),
              (Lines{"IN THIS UNIT YOU ARE GOING TO APPLY", "THE POWER n.", "P(X)= 2 X"}));
    // Numbers on a screen without the polynomial, as in a lesson, are no graph either.
    EXPECT_EQ(readingOf(graphicsScreenWith({{{5, 19}, "X1+X2"}, {{7, 21}, "2"}, {{9, 5}, "12"}})),
              (Lines{"X1+X2", "2", "12"}));
}

TEST(GraphAxes, ANewGraphIsReadWholeAndAClearedOneNotAtAll) {
    ScreenReading reading(graphicsScreenWith({}), homework);
    Screen screen = graphicsScreenWith(graphOverOneToThree);
    reading.newLines(screen);
    // A new plot over 1 to 2 changes only the horizontal labels; both axes are read again.
    screen.locate(19, 1);
    screen.print(std::string(80, ' '));
    screen.locate(19, 1);
    screen.print("1      1.1     1.2     1.3     1.4     1.5     1.6     1.7     1.8     1.9     2");
    EXPECT_EQ(reading.newLines(screen),
              (Lines{"X AXIS: 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2", "P(X) AXIS: 10 8 6 4 2"}));
    for (int16_t row = 1; row <= 20; ++row) {
        screen.locate(row, 1);
        screen.print(std::string(80, ' '));
    }
    EXPECT_EQ(reading.newLines(screen), Lines{});
}

TEST(ReadingLayout, ThePartsAreReadWhereTheLayoutPlacesThem) {
    // The homework's graph and polynomial, and the same drawn elsewhere under other names.
    const ReadingLayout higher{11, 12, "Q(T)=", 9, "T", "Q(T)"};
    const Printed drawnHigher = {
        {{1, 42}, " 10"},         {{5, 42}, " 5"}, {{8, 1}, "1       2       3"},
        {{12, 1}, "Q(T)= T + 1"}, {{11, 8}, "2"},  {{22, 1}, "P(X)= X + 1"},
        {{21, 8}, "2"},
    };
    EXPECT_EQ(readingOf(graphicsScreenWith(drawnHigher), higher),
              (Lines{"T AXIS: 1 2 3", "Q(T) AXIS: 10 5", "Q(T)= T^2 + 1", "2", "P(X)= X + 1"}));
    // The powers may stand below the terms as well; the line is read at the upper row.
    const ReadingLayout powersBelow{22, 21, "P(X)=", 20, "X", "P(X)"};
    EXPECT_EQ(readingOf(graphicsScreenWith({{{21, 1}, "P(X)= X + 1"}, {{22, 8}, "2"}}), powersBelow),
              Lines{"P(X)= X^2 + 1"});
}

TEST(ReadingLayout, WithoutOneEveryRowIsReadAsARow) {
    // No program told where its parts stand, as on the package menu's screen.
    EXPECT_EQ(readingOf(graphicsScreenWith(graphOverOneToThree), ReadingLayout{}),
              (Lines{"10", "8", "6", "4", "2",
                     "1      1.2     1.4     1.6     1.8     2       2.2     2.4     2.6     2.8     3", "2",
                     "P(X)= X + 1"}));
    // A layout given later holds for the screens from then on.
    ScreenReading reading(graphicsScreenWith({}));
    Screen screen = graphicsScreenWith({{{22, 1}, "P(X)= 3 X"}, {{21, 10}, "4"}});
    EXPECT_EQ(reading.newLines(screen), (Lines{"4", "P(X)= 3 X"}));
    reading.setLayout(homework);
    screen.locate(22, 11);
    screen.print("- X");
    EXPECT_EQ(reading.newLines(screen), Lines{"P(X)= 3 X^4 - X"});
}

TEST(ReadingLayout, TheConsoleHandsItThroughTheWrappersToTheTranscript) {
    for (const bool told : {true, false}) {
        Lines lines;
        Screen screen;
        HeadlessSettings keys;
        keys.keys = {Key::plain('1')};
        auto transcript = std::make_unique<Transcript>(
            std::make_unique<HeadlessFrontEnd>(keys), [&](const std::string& line) { lines.push_back(line); },
            screen);
        PassingFrontEnd wrapper(std::move(transcript));
        Console console(wrapper, screen);
        if (told) console.setReadingLayout(homework);
        console.setGraphicsScreen();
        console.printAt(22, 1, "P(X)= X + 1");
        console.printAt(21, 8, "2");
        console.waitForKey();
        // The key is told once the program goes on without a beep, here by showing the screen.
        wrapper.present(screen);
        EXPECT_EQ(lines, told ? (Lines{"P(X)= X^2 + 1", "> 1"}) : (Lines{"2", "P(X)= X + 1", "> 1"})) << told;
    }
}

}  // namespace
}  // namespace console
