// The shell's globals and routines, shared by every program of the package. A program holds
// one Shell (a unit through its workbench); the shell's routines work on these members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/console.h"
#include "shell/key_sets.h"
#include "shell/package_state.h"
#include "shell/question.h"
#include "shell/unit_profile.h"
#include "shell/unit_work.h"

namespace shell {

class Shell {
public:
    static constexpr int16_t TRUE = -1;
    static constexpr int16_t FALSE = 0;

    Shell(console::Console& programConsole, PackageState handedIn, UnitProfile unitProfile);

    // The console the program draws on.
    console::Console& console;
    // What the package carries from program to program.
    PackageState packageState;
    // The program's menu title and credit line.
    UnitProfile profile;

    // Start-up: keeps the inherited screen and enters the main menu with the unit's work;
    // never returns.
    [[noreturn]] void startUp(UnitWork& work);
    void buildBlanks();
    void buildKeySetTable();
    // Rows of blanks, each as wide as its name says, that the routines clear with.
    std::string blank76, blank78, blank79, blank80;
    // The key sets, indexed by their names.
    KeySetTable keySetTable;

    // The package menu's frame, title and items.
    void drawPackageMenu();
    // The screen the package menu leaves behind when it starts a unit, for a unit that was
    // started on its own. unitItem is the menu answer shown on the prompt line.
    void drawInheritedScreen(char unitItem);

    // Key reader and entry field.
    void readKey();
    void editField();
    void clearField();
    void readFieldText();
    KeySetName keySet = SpaceOrOne;  // the set readKey accepts keys of
    int16_t keyCode = 0;             // the key readKey took: its character's code, or its scan code
    std::string keyText;             // the key's one character, a small letter as its capital
    int16_t fieldRow = 1;            // the field's row
    int16_t fieldColumn = 1;         // the field's first column
    int16_t fieldWidth = 1;          // the field's width, in cells
    std::string answerText;          // what the field held when it ended, blanks after it
    int16_t cursorColumn = 1;        // where the next key typed goes; the field cursor stands there
    int16_t lastColumn = 1;          // the field's last cell, fieldColumn + fieldWidth - 1
    int16_t finished = FALSE;        // TRUE once Enter or a full field ends the field

    // Frame.
    void drawRule();
    void drawSides(int16_t row);
    void drawFrame();
    void clearTitleAndBody();
    void clearBody();
    void printCreditLine();

    // Prompt routines: each asks its question through the entry field, whose values
    // (promptText, keySet, fieldColumn, fieldWidth) it takes from the question, and leaves
    // the answer in answerText.
    void askOnPromptLine(const Question& question);
    void askHighlighted(const Question& question);
    void askOnBottomLine(const Question& question);
    // The answer to a question already shown on the prompt line, which is left as it is.
    void takePromptKey(const Question& question);
    void askSelectTopic(KeySetName choices);
    void askContinueOrMenu();
    void askContinueOrMenuBottom();
    void askEndOfUnit();
    void askTryAnotherPolynomial();
    // The question being asked.
    std::string promptText;

    // Main menu and leaving: items 1 and 2 are the unit's work.
    [[noreturn]] void showMainMenu(UnitWork& work);
    void returnToMenu();
    // The number of the menu item chosen, answerText read as a number: the main menu's or
    // the package menu's.
    console::Single choice;

    void setNormalColours();
    void setHighlightColours();

private:
    void pose(const Question& question);
    void askContinueOrMenuWith(void (Shell::*ask)(const Question&));

    // The keys readKey offers, those of the set read last; worked out again when the set changes.
    KeySet offeredFrom_;
    std::vector<console::Key> offeredKeys_;
};

// The two forms of the credit line on row 24.
extern const char* const creditTitleForm;
extern const char* const creditPromptForm;
extern const char* const selectTopicQuestion;

}  // namespace shell
