#pragma once

#include "derivative.h"

namespace newton {

class NewtonUnit : public poly::DerivativeWorkbench {
public:
    NewtonUnit(console::Console& console, shell::PackageState packageState);

    void showLesson() override;
};

}  // namespace newton
