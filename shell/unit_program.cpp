#include "shell/unit_program.h"

#include "shell/package_screen.h"

namespace shell {

void checkPackageState(const console::StateRecord& record) { PackageState::fromRecord(record); }

void startUnit(Shell& shell, UnitWork& work, const UnitIdentity& identity, console::StartKind start) {
    if (start == console::StartKind::OnItsOwn) shell.drawInheritedScreen(identity.packageMenuItem);
    shell.startUp(work);
}

int runUnit(int argc, char** argv, const UnitIdentity& identity, const UnitStart& startUnitProgram) {
    const char item = identity.packageMenuItem;
    const console::ProgramInfo info{
        identity.programName,
        identity.summary,
        checkPackageState,
        [item](const std::string& displayKind) {
            return stateForUnit(defaultPackageState(displayKind), item).record();
        },
    };
    return console::runProgram(
        argc, argv, info,
        [&](console::Console& console, const console::StateRecord& record, console::StartKind start) {
            startUnitProgram(console, PackageState::fromRecord(record), identity, start);
        });
}

}  // namespace shell
