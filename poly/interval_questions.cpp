// The questions about an interval that the homework opening and the bisection iteration
// both ask: its two bounds, and whether to keep it.
#include <string>
#include <utility>

#include "core/number_text.h"
#include "poly/workbench.h"
#include "shell/screen_layout.h"

namespace poly {

namespace {
const shell::Question emptyIntervalNotice{"YOUR INTERVAL IS EMPTY!PRESS SPACE BAR TO REENTER.",
                                          shell::SpaceOnly};
const char* const keepOrChangeText = " PRESS SPACE BAR TO KEEP IT,1 TO CHANGE IT";

shell::Question boundQuestion(const std::string& text) {
    return {text, shell::SignedDecimal, shell::numberFieldColumn, shell::numberFieldWidth};
}
}  // namespace

void Workbench::askBounds() {
    shell.askOnBottomLine(boundQuestion(interval.lowerBoundQuestion));
    interval.lowerBound = console::textToNumber(shell.answerText);
    shell.askOnBottomLine(boundQuestion(interval.upperBoundQuestion));
    interval.upperBound = console::textToNumber(shell.answerText);
    interval.intervalEmpty =
        interval.lowerBound == interval.upperBound ? shell::Shell::TRUE : shell::Shell::FALSE;
    if (interval.intervalEmpty == shell::Shell::TRUE) {
        shell.askOnBottomLine(emptyIntervalNotice);
        return;
    }
    if (interval.lowerBound > interval.upperBound) std::swap(interval.lowerBound, interval.upperBound);
}

void Workbench::makeIntervalLabels() {
    interval.upperText = console::numberText(interval.upperBound);
    interval.lowerText = console::numberText(interval.lowerBound);
    // The lower end's label has no blank for its plus sign; the upper end's keeps it.
    if (interval.lowerBound >= 0) interval.lowerText.erase(0, 1);
}

void Workbench::askKeepOrChangeInterval() {
    // A long interval line runs into the answer cell and past the row's end, where the
    // console cuts it off; the question is asked all the same.
    shell.askOnBottomLine(
        {"INTERVAL IS [" + interval.lowerText + "," + interval.upperText + "]" + keepOrChangeText,
         shell::SpaceOrOne});
}

}  // namespace poly
