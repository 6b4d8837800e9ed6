// The package's units as its programs know them: the package menu lists and starts them,
// and each unit's program runs under its name with its title.
#pragma once

#include <array>

#include "shell/unit_profile.h"

namespace shell {

struct UnitIdentity {
    const char* programName;      // the package's name for the unit, such as "NEWTON-UNIT"
    char packageMenuItem;         // the package menu's key that starts it
    const char* packageMenuText;  // the text of that item on the package menu
    UnitProfile profile;          // its menu's title, which its lesson shows too
    const char* summary;          // its one line for --help
};

}  // namespace shell

// One UnitIdentity a unit of units.txt, named after its folder (newtonUnit), and packageUnits,
// the table of them all.
#include "shell/package_unit_rows.h"
