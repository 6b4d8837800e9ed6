// Starting another program of the package in place of this one.
#pragma once

#include <optional>
#include <string>

#include "core/exit_status.h"
#include "session/handover.h"

namespace console {

// The executable of a program of the package: its name in small letters, found only
// beside the running executable.
std::string executableOf(const std::string& program);

struct ChainFailure {
    int status = unstartableProgramStatus;
    std::string message;  // names the program and the cause
};

// Replaces this process by the named program, handing it over; returns only on failure.
ChainFailure chainTo(const std::string& program, const Handover& handover);

// The hand-over text left for this program by the one that chained to it: on the file
// descriptor it gave, or in a web page in the session's storage, taken so that it is used
// once. Nothing for a program started on its own. Throws HandoverError when it cannot be read.
std::optional<std::string> handedOverText(std::optional<int> descriptor, const std::string& program);

}  // namespace console
