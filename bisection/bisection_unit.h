#pragma once

#include "workbench.h"

namespace bisection {

class BisectionUnit : public poly::Workbench {
public:
    BisectionUnit(console::Console& console, shell::PackageState packageState);

    void showLesson() override;
};

}  // namespace bisection
