#include "newton/newton_program.h"

int main(int argc, char** argv) { return newton::programMain(argc, argv); }
