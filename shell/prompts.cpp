#include <algorithm>

#include "shell/screen_layout.h"
#include "shell/shell.h"

namespace shell {

namespace {
const Question continueQuestion{"      PRESS 'SPACE BAR' TO CONTINUE OR 'M' TO GO BACK TO THE MENU     ",
                                SpaceOrM};
const Question confirmQuestion{"ARE YOU SURE? PRESS Y OR N", NoOrYes};
const Question endOfUnitQuestion{"END OF THIS UNIT.PRESS 1 TO SEE IT AGAIN.PRESS M TO GO BACK TO THE MENU.",
                                 OneOrM};
const Question anotherPolynomialQuestion{"PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.",
                                         OneOrM};
}  // namespace

const char* const selectTopicQuestion = "SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE";

void Shell::pose(const Question& question) {
    promptText = question.promptText;
    keySet = question.keySet;
    fieldColumn = question.fieldColumn;
    fieldWidth = question.fieldWidth;
}

void Shell::askOnPromptLine(const Question& question) {
    pose(question);
    console.printAt(promptLineRow, promptBlankColumn, blank76);
    console.printAt(promptLineRow, promptTextColumn, promptText);
    fieldRow = promptLineRow;
    editField();
    if (profile.creditAfterPrompt == CreditAfterPrompt::Shown)
        console.printAt(creditLineRow, creditColumn, creditPromptForm);
}

void Shell::askHighlighted(const Question& question) {
    pose(question);
    console.printAt(promptLineRow, promptBlankColumn, blank76);
    setHighlightColours();
    console.printAt(promptLineRow, promptTextColumn, promptText);
    setNormalColours();
    fieldRow = promptLineRow;
    editField();
}

void Shell::askOnBottomLine(const Question& question) {
    pose(question);
    console.printAt(bottomLineRow, 1, blank78);
    console.printAt(bottomLineRow, 1, promptText);
    fieldRow = bottomLineRow;
    editField();
    // A question longer than the blanked columns ran on into columns 79 and 80: blank what
    // it printed there too, or its last letters stay beside every later question.
    const std::size_t printed = std::min(promptText.size(), blank80.size());
    console.printAt(bottomLineRow, 1, printed > blank78.size() ? blank80.substr(0, printed) : blank78);
}

void Shell::takePromptKey(const Question& question) {
    pose(question);
    fieldRow = promptLineRow;
    editField();
}

void Shell::askSelectTopic(KeySetName choices) { askHighlighted({selectTopicQuestion, choices}); }

void Shell::askContinueOrMenuWith(void (Shell::*ask)(const Question&)) {
    for (;;) {
        (this->*ask)(continueQuestion);
        if (answerText != "M") return;
        (this->*ask)(confirmQuestion);
        if (answerText != "N") return;
    }
}

void Shell::askContinueOrMenu() { askContinueOrMenuWith(&Shell::askOnPromptLine); }

void Shell::askContinueOrMenuBottom() { askContinueOrMenuWith(&Shell::askOnBottomLine); }

void Shell::askEndOfUnit() { askOnPromptLine(endOfUnitQuestion); }

void Shell::askTryAnotherPolynomial() { askOnBottomLine(anotherPolynomialQuestion); }

}  // namespace shell
