#pragma once

#include "shell.h"

namespace newton {

class NewtonUnit : public shell::Shell {
public:
    NewtonUnit(console::Console& console, shell::PackageState packageState);
};

}  // namespace newton
