/*
 * Runs the bisection unit through the shell's shared runner and passes its result back.
 */
#include "bisection/bisection_program.h"

#include "bisection/bisection_unit.h"
#include "shell/unit_program.h"

namespace bisection {

int programMain(int argc, char** argv) {
    return shell::runUnit<BisectionUnit>(argc, argv, shell::bisectionUnit);
}

}  // namespace bisection
