// The homework opening: introduction, polynomial, graph offer and interval, as a flow
// between the named points that the units' iterations come back to.
#include "poly/flow.h"
#include "poly/workbench.h"
#include "shell/screen_layout.h"

namespace poly {

namespace {
const char* const introRows[] = {
    "ROOTS. YOUR POLYNOMIAL HAS TO HAVE REAL COEFFICIENTS AND CAN BE ENTERED ON ONE",
    "LINE ONLY BY ANSWERING THE QUESTIONS BELOW. KEEP IN MIND THAT  X^n  MEANS X TO",
    "THE POWER n.",
};
const char* const graphOfferFirstRow =
    "I WILL GRAPH YOUR POLYNOMIAL IF YOU GIVE ME AN INTERVAL LARGE ENOUGH TO INCLUDE";

// The workbench's own points; BeginIteration is the unit's.
constexpr FlowSteps<HomeworkPoint, Workbench, 7> homeworkSteps{{
    {HomeworkPoint::StartHomework, &Workbench::startHomework},
    {HomeworkPoint::EnterPolynomial, &Workbench::enterPolynomial},
    {HomeworkPoint::OfferGraph, &Workbench::offerGraph},
    {HomeworkPoint::ShowGraphOffer, &Workbench::showGraphOffer},
    {HomeworkPoint::AskInterval, &Workbench::askInterval},
    {HomeworkPoint::KeepOrChangeInterval, &Workbench::keepOrChangeInterval},
    {HomeworkPoint::EndOfHomework, &Workbench::endOfHomework},
}};
}  // namespace

void Workbench::doHomework(const Iteration& iteration) {
    // The tick images are made once per homework; the returns to StartHomework reuse them.
    prepareGraphicsScreen();
    homeworkPoint = HomeworkPoint::StartHomework;
    runHomework(iteration);
}

void Workbench::runHomework(const Iteration& iteration) {
    runFlow(homeworkPoint, HomeworkPoint::BackToMenu, [&](HomeworkPoint point) {
        return point == HomeworkPoint::BeginIteration ? iteration() : takeStep(*this, homeworkSteps, point);
    });
}

HomeworkPoint Workbench::startHomework() {
    console.clearScreen();
    console.printAt(introTopRow, shell::insideColumn, homework.introFirstRow);
    for (int16_t row = introTopRow + 1; row <= introBottomRow; ++row)
        console.printAt(row, shell::insideColumn, introRows[row - introTopRow - 1]);
    return HomeworkPoint::EnterPolynomial;
}

HomeworkPoint Workbench::enterPolynomial() {
    readPolynomial();
    shell.askContinueOrMenuBottom();
    return shell.answerText == "Y" ? HomeworkPoint::BackToMenu : HomeworkPoint::OfferGraph;
}

HomeworkPoint Workbench::offerGraph() {
    shell.askOnBottomLine({homework.startingPointQuestion, shell::NoOrYes});
    return shell.answerText == "Y" ? HomeworkPoint::BeginIteration : HomeworkPoint::ShowGraphOffer;
}

HomeworkPoint Workbench::showGraphOffer() {
    console.printAt(messageRow, 1, graphOfferFirstRow);
    console.printAt(offerSecondRow, 1, homework.graphOfferSecondRow);
    return HomeworkPoint::AskInterval;
}

HomeworkPoint Workbench::askInterval() {
    interval.lowerBoundQuestion = "WHAT IS THE LOWER BOUND OF YOUR INTERVAL ?";
    interval.upperBoundQuestion = "WHAT IS THE UPPER BOUND OF YOUR INTERVAL ?";
    askBounds();
    if (interval.intervalEmpty == shell::Shell::TRUE) return HomeworkPoint::AskInterval;
    makeIntervalLabels();
    return HomeworkPoint::KeepOrChangeInterval;
}

HomeworkPoint Workbench::keepOrChangeInterval() {
    const auto blankOffer = [this] {
        console.printAt(messageRow, 1, shell.blank79);
        console.printAt(offerSecondRow, 1, shell.blank79);
    };
    if (homework.offerBlanking == OfferBlanking::BeforeIntervalLine) blankOffer();
    askKeepOrChangeInterval();
    if (shell.answerText == "1") return homework.changeIntervalPoint;
    if (homework.offerBlanking == OfferBlanking::AfterIntervalKept) blankOffer();
    plotGraph();
    if (evaluation.overflowFlag.empty()) return HomeworkPoint::OfferGraph;
    evaluation.overflowFlag.clear();
    shell.askOnBottomLine(homework.overflowQuestion);
    return shell.answerText == " " ? HomeworkPoint::AskInterval : homework.overflowOtherPoint;
}

HomeworkPoint Workbench::endOfHomework() {
    shell.askTryAnotherPolynomial();
    return shell.answerText == "1" ? HomeworkPoint::StartHomework : HomeworkPoint::BackToMenu;
}

}  // namespace poly
