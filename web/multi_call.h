// The package's programs in one executable, as the site loads them: the name it is started
// under, the page's program, says which runs.
#pragma once

#include <span>
#include <string_view>

namespace web {

struct MultiCallProgram {
    const char* name;  // the program's own executable, such as "newton-unit"
    int (*programMain)(int argc, char** argv);
};

// The package menu first, then the units in the order of units.txt.
extern const std::span<const MultiCallProgram> multiCallPrograms;

// The program called by the file name of this path, or null.
const MultiCallProgram* multiCallProgramOf(std::string_view invokedAs);

// Runs the program argv[0] names, with the rest of the command line.
int runMultiCall(int argc, char** argv);

}  // namespace web
