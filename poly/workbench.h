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

// The entry dialogue's working values, from one point of readPolynomial to the next.
struct EntryDialogue {
    EntryPoint entryPoint = EntryPoint::StartLine;  // the point the dialogue is at
    int16_t currentPower = 0;                       // the power whose coefficient is being asked
    int16_t nextColumn = 7;                         // where the next term starts on row 22
    int16_t termEnd = 0;                            // the column the term being tested would end at
    std::string powerText;                          // currentPower's digits, the exponent on row 21
    std::string magnitudeText;                      // the coefficient's digits, without its sign
    std::string signText;                           // "+" or "-", the sign printed before the term
    int16_t answerRefused = shell::Shell::FALSE;    // TRUE when a typed number had a misplaced sign
};

// The evaluation's argument, result and trap.
struct Evaluation {
    Single evalX;              // the x at which P (or P') is evaluated
    Single pValue;             // P at evalX
    std::string overflowFlag;  // "Y" once an evaluation or a drawing overflowed, else empty
};

// The images the graphics set-up takes from the screen, put back by exclusive-or.
struct GraphImages {
    console::Image xAxisTick;         // the horizontal axis's tick, 1 pixel wide and 3 high
    console::Image yAxisTick;         // the vertical axis's tick, 3 pixels wide and 1 high
    console::Image lessOrEqualImage;  // the lessons' less-or-equal sign, 8 by 8
};

// The plotter's scale and ticks, worked out by plotGraph's steps in their order.
struct PlotterScale {
    Single intervalWidth;                          // upperBound - lowerBound
    int16_t axisColumn = 0;                        // the pixel column of x = 0, or 320 without it
    int16_t noVerticalAxis = shell::Shell::FALSE;  // TRUE when the interval leaves out x = 0
    Single valueSpan;                              // the values the plot's 160 pixel rows cover
    int16_t axisRow = 0;                           // the pixel row of the value 0
    int16_t tickRow = 0;                           // the pixel row of the horizontal axis's ticks
    int16_t labelRow = 0;                          // the text row of the horizontal axis's labels
    int16_t tickColumn = 0;                        // the pixel column of the vertical axis's ticks
    int16_t labelColumn = 0;                       // the text column of the vertical axis's labels
};

// The interval the student gives, and the questions that ask for it.
struct IntervalQuestions {
    std::string lowerBoundQuestion;               // what askBounds asks first
    std::string upperBoundQuestion;               // what askBounds asks second
    Single lowerBound;                            // the interval's lower end, after askBounds the smaller
    Single upperBound;                            // the interval's upper end
    int16_t intervalEmpty = shell::Shell::FALSE;  // TRUE when the two bounds were equal
    std::string lowerText;                        // lowerBound's label, without a plus sign's blank
    std::string upperText;                        // upperBound's label
};

class Workbench {
public:
    Workbench(console::Console& programConsole, shell::PackageState handedIn, shell::UnitProfile unitProfile,
              HomeworkProfile unitHomework = {});
    // A copy's console and promptText would still name this workbench's.
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    shell::Shell shell;
    // The shell's console, which the workbench draws on as well.
    console::Console& console;
    // The question being asked, for what watches the workbench from outside; the shell owns it.
    const std::string& promptText;

    // The student's polynomial, which the entry dialogue fills and everything else reads.
    Polynomial polynomial;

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
    EntryDialogue entry;

    // Evaluation: P at evalX into pValue; an overflow sets overflowFlag to "Y".
    void evaluatePolynomial();
    Evaluation evaluation;

    // Graphics set-up: the graphics screen and the images taken from it.
    void prepareGraphicsScreen();
    void prepareLessonScreen();
    GraphImages images;

    // Graph plotter: the samples of P over the interval, one a pixel column, then the
    // steps of plotGraph after the sampling, in the order it takes them.
    void plotGraph();
    void sampleInterval();
    SampleTable sampleTable;
    void chooseVerticalScale();
    void drawAxes();
    void placeHorizontalLabels();
    void drawHorizontalTicksAndLabels();
    void placeVerticalScale();
    void drawVerticalTicksAndLabels();
    void drawCurve();
    PlotterScale plotter;

    // Questions about an interval. askBounds asks lowerBoundQuestion and upperBoundQuestion
    // into lowerBound and upperBound, refuses equal bounds with a notice (intervalEmpty is
    // then TRUE) and otherwise puts them in order.
    void askBounds();
    void makeIntervalLabels();
    // The interval line on row 25 with its keep-or-change answer in answerText.
    void askKeepOrChangeInterval();
    IntervalQuestions interval;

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
    // The unit's texts and turns of the homework.
    HomeworkProfile homework;
    // The point the homework is at.
    HomeworkPoint homeworkPoint = HomeworkPoint::StartHomework;
};

}  // namespace poly
