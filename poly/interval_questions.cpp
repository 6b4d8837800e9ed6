// The questions about an interval that the homework opening and the bisection iteration
// both ask: its two bounds, and whether to keep it.
#include <utility>

#include "number_text.h"
#include "workbench.h"

namespace poly {

namespace {
const char* const emptyIntervalNotice = "YOUR INTERVAL IS EMPTY!PRESS SPACE BAR TO REENTER.";
const char* const keepOrChangeText = " PRESS SPACE BAR TO KEEP IT,1 TO CHANGE IT";
}  // namespace

void Workbench::askBounds() {
    keySet = shell::SignedDecimal;
    fieldColumn = 71;
    fieldWidth = 8;
    promptText = lowerBoundQuestion;
    askOnBottomLine();
    lowerBound = console::textToNumber(answerText);
    promptText = upperBoundQuestion;
    askOnBottomLine();
    upperBound = console::textToNumber(answerText);
    intervalEmpty = lowerBound == upperBound ? TRUE : FALSE;
    if (intervalEmpty == TRUE) {
        promptText = emptyIntervalNotice;
        keySet = shell::SpaceOnly;
        askOneKeyOnBottomLine();
        return;
    }
    if (lowerBound > upperBound) std::swap(lowerBound, upperBound);
}

void Workbench::makeIntervalLabels() {
    upperText = console::numberText(upperBound);
    lowerText = console::numberText(lowerBound);
    // The lower end's label has no blank for its plus sign; the upper end's keeps it.
    if (lowerBound >= 0) lowerText.erase(0, 1);
}

void Workbench::askKeepOrChangeInterval() {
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
}

}  // namespace poly
