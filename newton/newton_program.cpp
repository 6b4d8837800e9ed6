#include "newton/newton_program.h"

#include "newton/newton_unit.h"
#include "shell/unit_program.h"

namespace newton {

int programMain(int argc, char** argv) { return shell::runUnit<NewtonUnit>(argc, argv, shell::newtonUnit); }

}  // namespace newton
