#include "package/package_program.h"

#include "package/package_menu.h"
#include "shell/unit_program.h"

namespace package {

int programMain(int argc, char** argv) {
    const console::ProgramInfo info{
        "TARVELIN",
        "The package menu: starts the units on Newton's method and the bisection method.",
        shell::checkPackageState,
        [](const std::string& displayKind) { return shell::defaultPackageState(displayKind).record(); },
    };
    return console::runProgram(
        argc, argv, info,
        [](console::Console& console, const console::StateRecord& record, console::StartKind start) {
            PackageMenu menu(console, shell::PackageState::fromRecord(record));
            menu.run(start);
        });
}

}  // namespace package
