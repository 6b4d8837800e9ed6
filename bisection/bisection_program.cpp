#include "bisection_program.h"

#include "bisection_unit.h"
#include "unit_program.h"

namespace bisection {

int programMain(int argc, char** argv) {
    return shell::runUnit<BisectionUnit>(argc, argv, shell::bisectionUnit);
}

}  // namespace bisection
