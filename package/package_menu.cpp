#include "package_menu.h"

#include "number_text.h"
#include "package_screen.h"

namespace package {

namespace {
// Row 0 of the table is unused by the units; the package menu keeps its 1-to-3 set there.
constexpr auto OneToThree = shell::KeySetName(0);
}  // namespace

PackageMenu::PackageMenu(console::Console& console, shell::PackageState packageState)
    : Shell(console, std::move(packageState), shell::UnitProfile{shell::packageMenuTitle, {}}) {}

void PackageMenu::run(console::StartKind start) {
    buildBlanks();
    buildKeySetTable();
    keySetTable[std::size_t(OneToThree)] = shell::KeySet{'1', '3', "", 0, 0, "", TRUE};
    if (start == console::StartKind::Chained) ++packageState.returnCount;
    drawPackageMenu();
    keySet = OneToThree;
    askSelectTopic();
    choice = console::textToNumber(answerText);
    if (choice == 1) console.chain("NEWTON-UNIT", shell::stateForUnit(packageState, '1').record());
    if (choice == 2) console.chain("BISECTION-UNIT", shell::stateForUnit(packageState, '2').record());
    console.endProgram();
}

}  // namespace package
