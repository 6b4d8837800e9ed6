#include "web/multi_call.h"

#include <cstdio>
#include <string>

#include "core/exit_status.h"
// Each program's header and multiCallRows, its row in it, written by the build from the
// package's programs.
#include "web/multi_call_rows.h"

namespace web {

const std::span<const MultiCallProgram> multiCallPrograms{multiCallRows};

const MultiCallProgram* multiCallProgramOf(std::string_view invokedAs) {
    const auto slash = invokedAs.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? invokedAs : invokedAs.substr(slash + 1);
    for (const MultiCallProgram& program : multiCallPrograms)
        if (name == program.name) return &program;
    return nullptr;
}

int runMultiCall(int argc, char** argv) {
    const std::string_view invokedAs = argc > 0 ? argv[0] : "";
    if (const MultiCallProgram* program = multiCallProgramOf(invokedAs))
        return program->programMain(argc, argv);
    std::string names;
    for (const MultiCallProgram& program : multiCallPrograms) {
        if (!names.empty()) names += ", ";
        names += program.name;
    }
    const std::string message =
        "tarvelin-units: no program is called '" + std::string(invokedAs) + "' (there are " + names + ")\n";
    std::fputs(message.c_str(), stderr);
    return console::badInputStatus;
}

}  // namespace web
