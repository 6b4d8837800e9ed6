// The polynomial workbench shared by both units: the student's polynomial, its
// evaluation under the overflow trap, the graphics set-up and the graph plotter, and the
// opening of the homework. A unit is a Workbench with its lesson and its iteration.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console.h"
#include "homework.h"
#include "shell.h"
#include "single.h"

namespace poly {

using console::Single;

struct Polynomial {
    int16_t degree = 1;
    std::array<Single, 100> coeff{};
};

constexpr int16_t plotColumns = 640;

struct SampleTable {
    std::array<Single, plotColumns> sample{};
    Single sampleMin;
    Single sampleMax;
    std::array<int16_t, plotColumns> plotRow{};
};

class Workbench : public shell::Shell {
public:
    Workbench(console::Console& console, shell::PackageState packageState, shell::UnitProfile profile);

    // Polynomial entry and its display line on rows 21 and 22.
    void readPolynomial();
    void checkSignPosition();

    // Evaluation: P at evalX into pValue; an overflow sets overflowFlag to "Y".
    void evaluatePolynomial();

    // Graphics set-up and graph plotter.
    void prepareGraphicsScreen();
    void prepareLessonScreen();
    void plotGraph();
    void sampleInterval();
    // The steps of plotGraph after the sampling, in the order it takes them.
    void chooseVerticalScale();
    void drawAxes();
    void placeHorizontalLabels();
    void drawHorizontalTicksAndLabels();
    void placeVerticalScale();
    void drawVerticalTicksAndLabels();
    void drawCurve();

    // Homework opening: doHomework starts at StartHomework, runHomework goes on from
    // homeworkPoint until the homework ends.
    void doHomework() override;
    void runHomework();
    HomeworkPoint startHomework();
    HomeworkPoint enterPolynomial();
    HomeworkPoint offerGraph();
    HomeworkPoint showGraphOffer();
    HomeworkPoint askInterval();
    HomeworkPoint keepOrChangeInterval();
    // The unit's iteration, entered at BeginIteration; it returns where the homework goes
    // on. Until a unit brings its own, the homework ends here.
    virtual HomeworkPoint beginIteration();
    HomeworkPoint endOfHomework();

    // Questions about an interval. askBounds asks lowerBoundQuestion and upperBoundQuestion
    // into lowerBound and upperBound, refuses equal bounds with a notice (intervalEmpty is
    // then TRUE) and otherwise puts them in order.
    void askBounds();
    void makeIntervalLabels();
    // The interval line on row 25 with its keep-or-change answer in answerText.
    void askKeepOrChangeInterval();

    Polynomial polynomial;

    // Working values of the polynomial entry dialogue.
    int16_t currentPower = 0;  // the power whose coefficient is being asked
    int16_t nextColumn = 7;
    int16_t termEnd = 0;
    std::string powerText;
    std::string magnitudeText;
    std::string signText;
    int16_t answerRefused = FALSE;

    Single evalX;
    Single pValue;
    std::string overflowFlag;

    Single lowerBound;
    Single upperBound;
    std::string lowerText;
    std::string upperText;
    SampleTable sampleTable;
    int16_t axisRow = 0;
    Single intervalWidth;
    int16_t axisColumn = 0;
    int16_t noVerticalAxis = FALSE;
    Single valueSpan;
    int16_t tickRow = 0;
    int16_t labelRow = 0;
    int16_t tickColumn = 0;
    int16_t labelColumn = 0;
    console::Image xAxisTick;
    console::Image yAxisTick;
    console::Image lessOrEqualImage;

    std::string lowerBoundQuestion;
    std::string upperBoundQuestion;
    int16_t intervalEmpty = FALSE;

    HomeworkProfile homework;
    HomeworkPoint homeworkPoint = HomeworkPoint::StartHomework;
};

}  // namespace poly
