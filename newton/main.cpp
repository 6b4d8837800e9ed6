#include "newton/newton_unit.h"
#include "shell/unit_program.h"

int main(int argc, char** argv) { return shell::runUnit<newton::NewtonUnit>(argc, argv, shell::newtonUnit); }
