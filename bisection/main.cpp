/*
 * Starts the bisection unit, with programMain's result as exit status.
 */
#include "bisection/bisection_program.h"

int main(int argc, char** argv) { return bisection::programMain(argc, argv); }
