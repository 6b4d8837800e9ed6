// The package menu's screen, which the units inherit when it starts them.
#include "shell/package_screen.h"

#include "shell/package_units.h"
#include "shell/screen_layout.h"

namespace shell {

const char* const packageMenuTitle = "    R O O T S    O F    P O L Y N O M I A L S   ";

namespace {
// The package menu's own last item, after one item per unit.
const char* const quitItem = "   QUIT";
}  // namespace

void Shell::drawPackageMenu() {
    console.setTextScreen();
    console.hideCursor();
    setNormalColours();
    console.setBorder(std::uint8_t(packageState.borderColour));
    console.clearScreen();
    drawFrame();
    setHighlightColours();
    console.printAt(titleRow, titleColumn, packageMenuTitle);
    constexpr int16_t itemCount = int16_t(packageUnits.size() + 1);
    for (int16_t item = 1; item <= itemCount; ++item) {
        console.printAt(int16_t(4 + 2 * item), menuItemColumn, std::to_string(item));
        setNormalColours();
        console.print(item < itemCount ? packageUnits[std::size_t(item - 1)]->packageMenuText : quitItem);
        if (item < itemCount) setHighlightColours();
    }
}

void Shell::drawInheritedScreen(char unitItem) {
    buildBlanks();
    drawPackageMenu();
    // The select prompt and its answer, as the package menu's question leaves them.
    console.printAt(promptLineRow, promptBlankColumn, blank76);
    setHighlightColours();
    console.printAt(promptLineRow, promptTextColumn, selectTopicQuestion);
    setNormalColours();
    console.printAt(promptLineRow, oneKeyColumn, std::string(1, unitItem));
}

PackageState stateForUnit(PackageState state, char unitItem) {
    state.selectPromptShown = "Y";
    state.lastChoice = int16_t(unitItem - '0');
    ++state.unitsStarted;
    return state;
}

}  // namespace shell
