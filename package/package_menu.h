// The package menu program: starts the units and is started again by them.
#pragma once

#include "program.h"
#include "shell.h"

namespace package {

class PackageMenu : public shell::Shell {
public:
    PackageMenu(console::Console& console, shell::PackageState packageState);
    [[noreturn]] void run(console::StartKind start);
};

}  // namespace package
