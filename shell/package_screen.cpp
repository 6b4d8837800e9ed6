// The package menu's screen, which the units inherit when it starts them.
#include "package_screen.h"

namespace shell {

const char* const packageMenuTitle = "    R O O T S    O F    P O L Y N O M I A L S   ";

namespace {
const char* const packageItems[] = {"   NEWTON'S METHOD", "   THE BISECTION METHOD", "   QUIT"};
}  // namespace

void Shell::buildBlanks() {
    blank78 = std::string(78, ' ');
    blank76 = std::string(76, ' ');
    blank80 = std::string(80, ' ');
    blank79 = std::string(79, ' ');
}

void Shell::drawPackageMenu() {
    console.setTextScreen();
    console.hideCursor();
    setNormalColours();
    console.setBorder(std::uint8_t(packageState.borderColour));
    console.clearScreen();
    drawFrame();
    setHighlightColours();
    console.printAt(2, 16, packageMenuTitle);
    for (int16_t item = 1; item <= 3; ++item) {
        console.printAt(int16_t(4 + 2 * item), 26, std::to_string(item));
        setNormalColours();
        console.print(packageItems[item - 1]);
        if (item < 3) setHighlightColours();
    }
}

void Shell::drawInheritedScreen(char unitItem) {
    buildBlanks();
    drawPackageMenu();
    // The select prompt and its answer, as the package menu's question leaves them.
    console.printAt(23, 3, blank76);
    setHighlightColours();
    console.printAt(23, 4, selectTopicQuestion);
    setNormalColours();
    console.printAt(23, 78, std::string(1, unitItem));
}

PackageState stateForUnit(PackageState state, char unitItem) {
    state.selectPromptShown = "Y";
    state.lastChoice = int16_t(unitItem - '0');
    ++state.unitsStarted;
    return state;
}

}  // namespace shell
