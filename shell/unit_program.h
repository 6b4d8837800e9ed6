// The start of a unit's program: its command line, the state handed in, start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "console.h"
#include "package_state.h"
#include "shell.h"

namespace shell {

struct UnitIdentity {
    std::string programName;  // the package's name for the unit, such as "NEWTON-UNIT"
    char packageMenuItem;     // the package menu's item that starts it
    std::string summary;
};

using UnitFactory = std::function<std::unique_ptr<Shell>(console::Console&, PackageState)>;

int runUnit(int argc, char** argv, const UnitIdentity& identity, const UnitFactory& makeUnit);

// What every program of the package checks a handed-in record with.
void checkPackageState(const console::StateRecord& record);

}  // namespace shell
