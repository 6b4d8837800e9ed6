#include "core/cp437.h"
#include "core/key.h"
#include "shell/shell.h"

namespace shell {

namespace {
constexpr int16_t enterCode = console::keys::enter.character;
constexpr int16_t backspaceCode = console::keys::backspace.character;
constexpr int16_t escapeCode = console::keys::escape.character;
const std::string fieldCursorText(1, char(console::fieldCursorCode));
}  // namespace

void Shell::clearField() {
    console.printAt(fieldRow, fieldColumn, std::string(std::size_t(fieldWidth), ' '));
    console.printAt(fieldRow, fieldColumn, fieldCursorText);
    cursorColumn = fieldColumn;
    console.locate(fieldRow, fieldColumn);
}

void Shell::readFieldText() {
    // The field keeps no buffer: the answer is what its cells show.
    answerText.clear();
    for (int16_t column = fieldColumn; column < cursorColumn; ++column)
        answerText += char(console.codeAt(fieldRow, column));
    answerText += std::string(std::size_t(lastColumn - cursorColumn + 1), ' ');
}

void Shell::editField() {
    answerText.clear();
    cursorColumn = fieldColumn;
    finished = FALSE;
    lastColumn = int16_t(fieldColumn + fieldWidth - 1);
    clearField();
    readKey();
    // Enter as the very first key counts as Backspace, which beeps in the empty field.
    if (keyCode == enterCode) keyCode = backspaceCode;
    while (finished != TRUE) {
        bool enter = false;
        if (keyCode >= 32) {
            console.printAt(fieldRow, cursorColumn, keyText);
            ++cursorColumn;
            if (cursorColumn <= lastColumn) {
                console.printAt(fieldRow, cursorColumn, fieldCursorText);
            } else {
                // A full field ends by itself, as if Enter had followed.
                keyCode = enterCode;
                enter = true;
            }
        } else if (keyCode == backspaceCode) {
            if (cursorColumn > fieldColumn) {
                console.printAt(fieldRow, cursorColumn, " ");
                --cursorColumn;
                console.printAt(fieldRow, cursorColumn, fieldCursorText);
            } else {
                console.beep();
            }
        } else if (keyCode == escapeCode) {
            clearField();
        } else if (keyCode == enterCode) {
            enter = true;
        }
        if (enter) {
            finished = TRUE;
            // Enter in an empty field is ignored, without a beep.
            if (cursorColumn > fieldColumn) continue;
        }
        finished = FALSE;
        readKey();
    }
    readFieldText();
    console.printAt(fieldRow, fieldColumn, answerText);
}

}  // namespace shell
