#include "core/number_text.h"
#include "shell/screen_layout.h"
#include "shell/shell.h"

namespace shell {

namespace {
const char* const menuItems[] = {"   EXPLANATION", "   HOMEWORK", "   MAIN MENU", "   QUIT"};
}  // namespace

// The menu is shown again after every lesson and homework; this loop is that return.
void Shell::showMainMenu(UnitWork& work) {
    for (;;) {
        setHighlightColours();
        console.printAt(titleRow, titleColumn, profile.menuTitle);
        for (int16_t item = 1; item <= 4; ++item) {
            console.printAt(int16_t(4 + 2 * item), menuItemColumn, std::to_string(item));
            setNormalColours();
            console.print(menuItems[item - 1]);
            if (item < 4) setHighlightColours();
        }
        if (packageState.selectPromptShown.empty()) {
            askSelectTopic(OneToFour);
        } else {
            // The package menu's own select prompt is still on the prompt line.
            packageState.selectPromptShown.clear();
            takePromptKey({selectTopicQuestion, OneToFour});
        }
        choice = console::textToNumber(answerText);
        if (choice == 1) {
            work.showLesson();
            answerText.clear();
            returnToMenu();
        } else if (choice == 2) {
            work.doHomework();
            answerText.clear();
            returnToMenu();
        } else if (choice == 3) {
            packageState.selectPromptShown = "N";
            console.chain("TARVELIN", packageState.record());
        } else {
            console.printLine("END OF EXECUTION");
            console.endProgram();
        }
    }
}

void Shell::returnToMenu() {
    console.setTextScreen();
    console.functionKeyLabelsOff();
    console.hideCursor();
    drawFrame();
}

}  // namespace shell
