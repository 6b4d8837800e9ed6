#include "newton_unit.h"

namespace newton {

namespace {
shell::UnitProfile newtonProfile() {
    return {"       N E W T O N ' S       M E T H O D        ", shell::CreditAfterPrompt::Shown};
}
}  // namespace

NewtonUnit::NewtonUnit(console::Console& console, shell::PackageState packageState)
    : DerivativeWorkbench(console, std::move(packageState), newtonProfile()) {
    homework = poly::newtonHomework();
}

}  // namespace newton
