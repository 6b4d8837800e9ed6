#pragma once

#include "shell.h"

namespace bisection {

class BisectionUnit : public shell::Shell {
public:
    BisectionUnit(console::Console& console, shell::PackageState packageState);
};

}  // namespace bisection
