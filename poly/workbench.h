// The polynomial workbench shared by both units: the student's polynomial, its
// evaluation under the overflow trap, the graphics set-up and the graph plotter, and the
// opening of the homework. The workbench holds the shell; a unit holds its workbench.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/single.h"
#include "poly/graphics_layout.h"
#include "poly/homework.h"
#include "session/console.h"
#include "shell/shell.h"

namespace poly {

using console::Single;

struct Polynomial {
    int16_t degree = 1;
    std::array<Single, 100> coeff{};
};

struct SampleTable {
    std::array<Single, plotColumns> sample{};
    Single sampleMin;
    Single sampleMax;
    std::array<int16_t, plotColumns> plotRow{};
};

// The named points of the polynomial entry dialogue, from StartLine until the polynomial
// is Kept.
enum class EntryPoint {
    StartLine,
    AskDegree,
    AskCoefficient,
    TestTermLength,
    ShowTerm,
    TestSpace,
    ForceXTerm,
    AskConstant,
    ShowConstant,
    ConfirmPolynomial,
    ConfirmFullLine,
    KeepOrChange,
    Kept,
};

// The unit's iteration, entered at BeginIteration; it returns where the homework goes on.
using Iteration = std::function<HomeworkPoint()>;

class Workbench {
public:
    Workbench(console::Console& programConsole, shell::PackageState handedIn, shell::UnitProfile unitProfile,
              HomeworkProfile unitHomework = {});
    // A copy's console and promptText would still name this workbench's.
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // Polynomial entry and its display line on rows 21 and 22: readPolynomial goes from
    // point to point of the dialogue, each routine naming the point that follows.
    void readPolynomial();
    void checkSignPosition();
    EntryPoint startLine();
    EntryPoint askDegree();
    EntryPoint askCoefficient();
    EntryPoint testTermLength();
    EntryPoint showTerm();
    EntryPoint testSpace();
    EntryPoint forceXTerm();
    EntryPoint askConstant();
    EntryPoint showConstant();
    EntryPoint confirmPolynomial();
    EntryPoint confirmFullLine();
    EntryPoint keepOrChange();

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
    // homeworkPoint until the homework ends; at BeginIteration the unit's iteration takes
    // over and names the point after it.
    void doHomework(const Iteration& iteration);
    void runHomework(const Iteration& iteration);
    HomeworkPoint startHomework();
    HomeworkPoint enterPolynomial();
    HomeworkPoint offerGraph();
    HomeworkPoint showGraphOffer();
    HomeworkPoint askInterval();
    HomeworkPoint keepOrChangeInterval();
    HomeworkPoint endOfHomework();

    // Questions about an interval. askBounds asks lowerBoundQuestion and upperBoundQuestion
    // into lowerBound and upperBound, refuses equal bounds with a notice (intervalEmpty is
    // then TRUE) and otherwise puts them in order.
    void askBounds();
    void makeIntervalLabels();
    // The interval line on row 25 with its keep-or-change answer in answerText.
    void askKeepOrChangeInterval();

    shell::Shell shell;
    // The shell's console, which the workbench draws on as well.
    console::Console& console;
    // The question being asked, for what watches the workbench from outside; the shell owns it.
    const std::string& promptText;

    Polynomial polynomial;

    // Working values of the polynomial entry dialogue.
    EntryPoint entryPoint = EntryPoint::StartLine;
    int16_t currentPower = 0;  // the power whose coefficient is being asked
    int16_t nextColumn = 7;
    int16_t termEnd = 0;
    std::string powerText;
    std::string magnitudeText;
    std::string signText;
    int16_t answerRefused = shell::Shell::FALSE;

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
    int16_t noVerticalAxis = shell::Shell::FALSE;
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
    int16_t intervalEmpty = shell::Shell::FALSE;

    HomeworkProfile homework;
    HomeworkPoint homeworkPoint = HomeworkPoint::StartHomework;
};

}  // namespace poly
