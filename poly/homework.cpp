// The homework opening: introduction, polynomial, graph offer and interval, as a loop over
// the named points that the units' iterations come back to.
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
    askOneKeyOnBottomLine();
    return answerText == "Y" ? HomeworkPoint::BeginIteration : HomeworkPoint::ShowGraphOffer;
}

HomeworkPoint Workbench::showGraphOffer() {
    console.printAt(23, 1, graphOfferFirstRow);
    console.printAt(24, 1, homework.graphOfferSecondRow);
    return HomeworkPoint::AskInterval;
}

HomeworkPoint Workbench::askInterval() {
    lowerBoundQuestion = "WHAT IS THE LOWER BOUND OF YOUR INTERVAL ?";
    upperBoundQuestion = "WHAT IS THE UPPER BOUND OF YOUR INTERVAL ?";
    askBounds();
    if (intervalEmpty == TRUE) return HomeworkPoint::AskInterval;
    makeIntervalLabels();
    return HomeworkPoint::KeepOrChangeInterval;
}

HomeworkPoint Workbench::keepOrChangeInterval() {
    if (homework.offerBlanking == OfferBlanking::BeforeIntervalLine) {
        console.printAt(23, 1, blank79);
        console.printAt(24, 1, blank79);
    }
    askKeepOrChangeInterval();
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
    askOneKeyOnBottomLine();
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
