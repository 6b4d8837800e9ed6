#include "package/package_program.h"

int main(int argc, char** argv) { return package::programMain(argc, argv); }
