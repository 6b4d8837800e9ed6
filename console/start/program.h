// Start and end of every program of the package: the command line, the hand-over from
// the program before, the front end, and the exit status.
#pragma once

#include <functional>
#include <string>

#include "session/console.h"
#include "session/handover.h"
#include "session/start_kind.h"

namespace console {

struct ProgramInfo {
    std::string name;  // the package's name for it, such as "TARVELIN"
    std::string summary;
    // Throws HandoverError naming what is wrong with a handed-in record.
    std::function<void(const StateRecord&)> checkState;
    // The record of a program started on its own, for a display kind.
    std::function<StateRecord(const std::string& displayKind)> defaultState;
};

using ProgramBody = std::function<void(Console&, const StateRecord&, StartKind)>;

int runProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body);

}  // namespace console
