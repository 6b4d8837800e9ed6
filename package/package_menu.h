// The package menu program: starts the units and is started again by them.
#pragma once

#include "session/start_kind.h"
#include "shell/shell.h"

namespace package {

class PackageMenu {
public:
    PackageMenu(console::Console& programConsole, shell::PackageState handedIn);
    [[noreturn]] void run(console::StartKind start);

    shell::Shell shell;
};

}  // namespace package
