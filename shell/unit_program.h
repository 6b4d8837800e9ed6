// The start of a unit's program: its command line, the state handed in, start-up.
#pragma once

#include <functional>
#include <utility>

#include "session/console.h"
#include "shell/package_state.h"
#include "shell/package_units.h"
#include "shell/shell.h"
#include "start/program.h"

namespace shell {

// Starts a unit made from the state handed in: the shell enters the main menu with the
// unit's work. A unit started on its own first finds the package menu's screen.
void startUnit(Shell& shell, UnitWork& work, const UnitIdentity& identity, console::StartKind start);

using UnitStart =
    std::function<void(console::Console&, PackageState, const UnitIdentity&, console::StartKind)>;

int runUnit(int argc, char** argv, const UnitIdentity& identity, const UnitStart& startUnitProgram);

// The program of the unit Unit: made from the console and the state handed in, it is
// started through the shell it holds.
template <class Unit>
int runUnit(int argc, char** argv, const UnitIdentity& identity) {
    return runUnit(argc, argv, identity,
                   [](console::Console& console, PackageState state, const UnitIdentity& unitIdentity,
                      console::StartKind start) {
                       Unit unit(console, std::move(state));
                       startUnit(unit.shell, unit, unitIdentity, start);
                   });
}

// What every program of the package checks a handed-in record with.
void checkPackageState(const console::StateRecord& record);

}  // namespace shell
