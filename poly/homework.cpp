// The homework opening: introduction, polynomial, graph offer and interval, as a loop over
// the named points that the units' iterations come back to.
#include <utility>

#include "number_text.h"
#include "workbench.h"

namespace poly {

namespace {
const char* const introRows[] = {
    "ROOTS. YOUR POLYNOMIAL HAS TO HAVE REAL COEFFICIENTS AND CAN BE ENTERED ON ONE",
    "LINE ONLY BY ANSWERING THE QUESTIONS BELOW. KEEP IN MIND THAT  X^n  MEANS X TO",
    "THE POWER n.",
};
const char* const graphOfferFirstRow =
    "I WILL GRAPH YOUR POLYNOMIAL IF YOU GIVE ME AN INTERVAL LARGE ENOUGH TO INCLUDE";
const char* const lowerBoundQuestion = "WHAT IS THE LOWER BOUND OF YOUR INTERVAL ?";
const char* const upperBoundQuestion = "WHAT IS THE UPPER BOUND OF YOUR INTERVAL ?";
const char* const emptyIntervalNotice = "YOUR INTERVAL IS EMPTY!PRESS SPACE BAR TO REENTER.";
const char* const keepOrChangeText = " PRESS SPACE BAR TO KEEP IT,1 TO CHANGE IT";
}  // namespace

void Workbench::doHomework() {
    // The tick images are made once per homework; the returns to StartHomework reuse them.
    prepareGraphicsScreen();
    homeworkPoint = HomeworkPoint::StartHomework;
    runHomework();
}

void Workbench::runHomework() {
    while (homeworkPoint != HomeworkPoint::BackToMenu) {
        switch (homeworkPoint) {
            case HomeworkPoint::StartHomework:
                homeworkPoint = startHomework();
                break;
            case HomeworkPoint::EnterPolynomial:
                homeworkPoint = enterPolynomial();
                break;
            case HomeworkPoint::OfferGraph:
                homeworkPoint = offerGraph();
                break;
            case HomeworkPoint::ShowGraphOffer:
                homeworkPoint = showGraphOffer();
                break;
            case HomeworkPoint::AskInterval:
                homeworkPoint = askInterval();
                break;
            case HomeworkPoint::KeepOrChangeInterval:
                homeworkPoint = keepOrChangeInterval();
                break;
            case HomeworkPoint::BeginIteration:
                homeworkPoint = beginIteration();
                break;
            case HomeworkPoint::EndOfHomework:
                homeworkPoint = endOfHomework();
                break;
            case HomeworkPoint::BackToMenu:
                break;
        }
    }
}

HomeworkPoint Workbench::startHomework() {
    console.clearScreen();
    console.printAt(2, 2, homework.introFirstRow);
    for (int16_t row = 3; row <= 5; ++row) console.printAt(row, 2, introRows[row - 3]);
    return HomeworkPoint::EnterPolynomial;
}

HomeworkPoint Workbench::enterPolynomial() {
    readPolynomial();
    askContinueOrMenuBottom();
    return answerText == "Y" ? HomeworkPoint::BackToMenu : HomeworkPoint::OfferGraph;
}

HomeworkPoint Workbench::offerGraph() {
    promptText = homework.startingPointQuestion;
    keySet = shell::NoOrYes;
    fieldColumn = 78;
    fieldWidth = 1;
    askOnBottomLine();
    return answerText == "Y" ? HomeworkPoint::BeginIteration : HomeworkPoint::ShowGraphOffer;
}

HomeworkPoint Workbench::showGraphOffer() {
    console.printAt(23, 1, graphOfferFirstRow);
    console.printAt(24, 1, homework.graphOfferSecondRow);
    return HomeworkPoint::AskInterval;
}

HomeworkPoint Workbench::askInterval() {
    keySet = shell::SignedDecimal;
    fieldColumn = 71;
    fieldWidth = 8;
    promptText = lowerBoundQuestion;
    askOnBottomLine();
    lowerBound = console::textToNumber(answerText);
    promptText = upperBoundQuestion;
    askOnBottomLine();
    upperBound = console::textToNumber(answerText);
    if (lowerBound == upperBound) {
        promptText = emptyIntervalNotice;
        keySet = shell::SpaceOnly;
        fieldColumn = 78;
        fieldWidth = 1;
        askOnBottomLine();
        return HomeworkPoint::AskInterval;
    }
    if (lowerBound > upperBound) std::swap(lowerBound, upperBound);
    upperText = console::numberText(upperBound);
    lowerText = console::numberText(lowerBound);
    if (lowerBound >= 0) lowerText.erase(0, 1);
    return HomeworkPoint::KeepOrChangeInterval;
}

HomeworkPoint Workbench::keepOrChangeInterval() {
    if (homework.offerBlanking == OfferBlanking::BeforeIntervalLine) {
        console.printAt(23, 1, blank79);
        console.printAt(24, 1, blank79);
    }
    // A long interval line runs into the answer cell and past the row's end, where the
    // console cuts it off; the question is asked all the same.
    console.printAt(25, 1, blank78);
    console.printAt(25, 1, "INTERVAL IS [");
    console.print(lowerText);
    console.print(",");
    console.print(upperText);
    console.print("]");
    console.print(keepOrChangeText);
    fieldRow = 25;
    fieldColumn = 78;
    fieldWidth = 1;
    keySet = shell::SpaceOrOne;
    editField();
    console.printAt(25, 1, blank78);
    if (answerText == "1") return homework.changeIntervalPoint;
    if (homework.offerBlanking == OfferBlanking::AfterIntervalKept) {
        console.printAt(23, 1, blank79);
        console.printAt(24, 1, blank79);
    }
    plotGraph();
    if (overflowFlag.empty()) return HomeworkPoint::OfferGraph;
    overflowFlag.clear();
    promptText = homework.overflowQuestion;
    keySet = homework.overflowKeySet;
    fieldColumn = 78;
    fieldWidth = 1;
    askOnBottomLine();
    return answerText == " " ? HomeworkPoint::AskInterval : homework.overflowOtherPoint;
}

HomeworkPoint Workbench::beginIteration() { return HomeworkPoint::BackToMenu; }

HomeworkPoint Workbench::endOfHomework() {
    askTryAnotherPolynomial();
    return answerText == "1" ? HomeworkPoint::StartHomework : HomeworkPoint::BackToMenu;
}

HomeworkProfile newtonHomework() {
    return {
        "IN THIS UNIT YOU ARE GOING TO APPLY THE NEWTON'S  METHOD TO FIND  ALL THE REAL",
        "CAN YOU GIVE A VALUE OF X CLOSE ENOUGH TO A ROOT OF P(X), Y OR N ?",
        "ALL THE ZEROS.THIS WILL HELP YOU FIND A GUESS OF A ROOT OF P(X).",
        OfferBlanking::BeforeIntervalLine,
        HomeworkPoint::ShowGraphOffer,
        "OVERFLOW.PRESS SPACE BAR FOR A NEW INTERVAL,OR 1 FOR ANOTHER POLYNOMIAL.",
        shell::SpaceOrOne,
        HomeworkPoint::EnterPolynomial,
    };
}

HomeworkProfile bisectionHomework() {
    return {
        "IN THIS UNIT YOU ARE GOING TO APPLY THE BISECTION METHOD TO FIND  ALL THE REAL",
        "CAN YOU GIVE 2 VALUES OF X AT WHICH P(X) HAS OPPOSITE SIGNS, Y OR N ?",
        "ALL THE ZEROS.THIS WILL HELP YOU FIND THE SUBINTERVALS FOR THE BISECTION METHOD",
        OfferBlanking::AfterIntervalKept,
        HomeworkPoint::AskInterval,
        "OVERFLOW. PRESS SPACE BAR FOR A NEW INTERVAL, OR E FOR ELSE.",
        shell::SpaceOrE,
        HomeworkPoint::EndOfHomework,
    };
}

}  // namespace poly
