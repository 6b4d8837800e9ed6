#include "shell/screen_layout.h"
#include "shell/shell.h"

namespace shell {

namespace {
const char* const continueQuestion = "      PRESS 'SPACE BAR' TO CONTINUE OR 'M' TO GO BACK TO THE MENU     ";
const char* const confirmQuestion = "ARE YOU SURE? PRESS Y OR N";
const char* const endOfUnitQuestion =
    "END OF THIS UNIT.PRESS 1 TO SEE IT AGAIN.PRESS M TO GO BACK TO THE MENU.";
const char* const anotherPolynomialQuestion =
    "PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.";
}  // namespace

const char* const selectTopicQuestion = "SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE";

void Shell::askOnPromptLine() {
    console.printAt(promptLineRow, promptBlankColumn, blank76);
    console.printAt(promptLineRow, promptTextColumn, promptText);
    fieldRow = promptLineRow;
    editField();
    if (profile.creditAfterPrompt == CreditAfterPrompt::Shown)
        console.printAt(creditLineRow, creditColumn, creditPromptForm);
}

void Shell::askHighlighted() {
    console.printAt(promptLineRow, promptBlankColumn, blank76);
    setHighlightColours();
    console.printAt(promptLineRow, promptTextColumn, promptText);
    setNormalColours();
    fieldRow = promptLineRow;
    editField();
}

void Shell::askOnBottomLine() {
    console.printAt(bottomLineRow, 1, blank78);
    console.printAt(bottomLineRow, 1, promptText);
    fieldRow = bottomLineRow;
    editField();
    console.printAt(bottomLineRow, 1, blank78);
}

void Shell::askOneKeyOnBottomLine() {
    fieldColumn = oneKeyColumn;
    fieldWidth = 1;
    askOnBottomLine();
}

void Shell::takePromptKey() {
    fieldColumn = oneKeyColumn;
    fieldWidth = 1;
    fieldRow = promptLineRow;
    editField();
}

void Shell::askSelectTopic() {
    promptText = selectTopicQuestion;
    fieldColumn = oneKeyColumn;
    fieldWidth = 1;
    askHighlighted();
}

void Shell::askContinueOrMenuWith(void (Shell::*ask)()) {
    for (;;) {
        promptText = continueQuestion;
        keySet = SpaceOrM;
        fieldColumn = oneKeyColumn;
        fieldWidth = 1;
        (this->*ask)();
        if (answerText != "M") return;
        promptText = confirmQuestion;
        keySet = NoOrYes;
        fieldColumn = oneKeyColumn;
        fieldWidth = 1;
        (this->*ask)();
        if (answerText != "N") return;
    }
}

void Shell::askContinueOrMenu() { askContinueOrMenuWith(&Shell::askOnPromptLine); }

void Shell::askContinueOrMenuBottom() { askContinueOrMenuWith(&Shell::askOnBottomLine); }

void Shell::askEndOfUnit() {
    promptText = endOfUnitQuestion;
    keySet = OneOrM;
    fieldColumn = oneKeyColumn;
    fieldWidth = 1;
    askOnPromptLine();
}

void Shell::askTryAnotherPolynomial() {
    promptText = anotherPolynomialQuestion;
    keySet = OneOrM;
    fieldColumn = oneKeyColumn;
    fieldWidth = 1;
    askOnBottomLine();
}

}  // namespace shell
