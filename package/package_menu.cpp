#include "package/package_menu.h"

#include <utility>

#include "core/number_text.h"
#include "shell/package_screen.h"
#include "shell/package_units.h"

namespace package {

namespace {
// The package menu's one question takes the key of an item: a unit's, or the last, QUIT.
const shell::KeySet packageItems{
    '1', int16_t('1' + shell::packageUnits.size()), "", 0, 0, "", shell::Shell::TRUE};
}  // namespace

PackageMenu::PackageMenu(console::Console& programConsole, shell::PackageState handedIn)
    : shell(programConsole, std::move(handedIn), shell::UnitProfile{shell::packageMenuTitle, {}}) {}

void PackageMenu::run(console::StartKind start) {
    shell.buildBlanks();
    shell.keySetTable[std::size_t(shell::PackageItems)] = packageItems;
    if (start == console::StartKind::Chained) ++shell.packageState.returnCount;
    shell.drawPackageMenu();
    shell.askSelectTopic(shell::PackageItems);
    shell.choice = console::textToNumber(shell.answerText);
    for (const shell::UnitIdentity* unit : shell::packageUnits)
        if (shell.choice == float(unit->packageMenuItem - '0'))
            shell.console.chain(unit->programName,
                                shell::stateForUnit(shell.packageState, unit->packageMenuItem).record());
    shell.console.endProgram();
}

}  // namespace package
