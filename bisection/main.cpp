#include "bisection/bisection_unit.h"
#include "shell/unit_program.h"

int main(int argc, char** argv) {
    return shell::runUnit<bisection::BisectionUnit>(argc, argv, shell::bisectionUnit);
}
