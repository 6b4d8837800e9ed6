#include <utility>

#include "core/key.h"
#include "shell/shell.h"

namespace shell {

Shell::Shell(console::Console& programConsole, PackageState handedIn, UnitProfile unitProfile)
    : console(programConsole), packageState(std::move(handedIn)), profile(unitProfile) {}

void Shell::buildBlanks() {
    blank78 = std::string(78, ' ');
    blank76 = std::string(76, ' ');
    blank80 = std::string(80, ' ');
    blank79 = std::string(79, ' ');
}

void Shell::buildKeySetTable() {
    const char enter = char(console::keys::enter.character);
    const char escape = char(console::keys::escape.character);
    const char backspace = char(console::keys::backspace.character);
    struct Row {
        int16_t low, high;
        std::string chars;
    };
    // One row per set, in the order of KeySetName; the other fields keep 0 and the empty text.
    const Row rows[] = {
        {0, 0, " 1"},
        {0, 0, "NY"},
        {0, 0, " M"},
        {0, 0, "1M"},
        {0, 0, " "},
        {49, 52, ""},
        {48, 57, std::string{enter, escape, backspace}},
        {0, 0, " 1E"},
        {0, 0, "+-"},
        {48, 57, std::string{enter, escape, backspace, '-', '.'}},
        {0, 0, " E"},
    };
    for (std::size_t set = 1; set <= 11; ++set) keySetTable[set].foldCase = TRUE;
    for (std::size_t set = 1; set <= std::size(rows); ++set) {
        keySetTable[set].low = rows[set - 1].low;
        keySetTable[set].high = rows[set - 1].high;
        keySetTable[set].chars = rows[set - 1].chars;
    }
}

void Shell::startUp(UnitWork& work) {
    // The package menu's screen stays when it is text already.
    console.setTextScreen();
    console.functionKeyLabelsOff();
    console.hideCursor();
    buildBlanks();
    console.discardTypeAhead();
    buildKeySetTable();
    clearTitleAndBody();
    showMainMenu(work);
}

}  // namespace shell
