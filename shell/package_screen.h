#pragma once

#include "shell/package_state.h"
#include "shell/shell.h"

namespace shell {

extern const char* const packageMenuTitle;

// The state the package menu hands to the unit of its item unitItem ('1' for the first).
PackageState stateForUnit(PackageState state, char unitItem);

}  // namespace shell
