// The questions about an interval that the homework opening and the bisection iteration
// both ask: its two bounds, and whether to keep it.
#include <utility>

#include "core/number_text.h"
#include "poly/workbench.h"
#include "shell/screen_layout.h"

namespace poly {

namespace {
const char* const emptyIntervalNotice = "YOUR INTERVAL IS EMPTY!PRESS SPACE BAR TO REENTER.";
const char* const keepOrChangeText = " PRESS SPACE BAR TO KEEP IT,1 TO CHANGE IT";
}  // namespace

void Workbench::askBounds() {
    shell.keySet = shell::SignedDecimal;
    shell.fieldColumn = shell::numberFieldColumn;
    shell.fieldWidth = shell::numberFieldWidth;
    shell.promptText = lowerBoundQuestion;
    shell.askOnBottomLine();
    lowerBound = console::textToNumber(shell.answerText);
    shell.promptText = upperBoundQuestion;
    shell.askOnBottomLine();
    upperBound = console::textToNumber(shell.answerText);
    intervalEmpty = lowerBound == upperBound ? shell::Shell::TRUE : shell::Shell::FALSE;
    if (intervalEmpty == shell::Shell::TRUE) {
        shell.promptText = emptyIntervalNotice;
        shell.keySet = shell::SpaceOnly;
        shell.askOneKeyOnBottomLine();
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
    console.printAt(shell::bottomLineRow, 1, shell.blank78);
    console.printAt(shell::bottomLineRow, 1, "INTERVAL IS [");
    console.print(lowerText);
    console.print(",");
    console.print(upperText);
    console.print("]");
    console.print(keepOrChangeText);
    shell.fieldRow = shell::bottomLineRow;
    shell.fieldColumn = shell::oneKeyColumn;
    shell.fieldWidth = 1;
    shell.keySet = shell::SpaceOrOne;
    shell.editField();
    console.printAt(shell::bottomLineRow, 1, shell.blank78);
}

}  // namespace poly
