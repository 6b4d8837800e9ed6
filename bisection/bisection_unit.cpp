#include "bisection_unit.h"

namespace bisection {

namespace {
shell::UnitProfile bisectionProfile() {
    return {"       B I S E C T I O N     M E T H O D        ", shell::CreditAfterPrompt::NotShown};
}
}  // namespace

BisectionUnit::BisectionUnit(console::Console& console, shell::PackageState packageState)
    : Workbench(console, std::move(packageState), bisectionProfile()) {
    homework = poly::bisectionHomework();
}

}  // namespace bisection
