// The statuses a program of the package ends with, as --help and the manual pages tell them,
// and the failure that ends a program before its session starts with one of them.
#pragma once

#include <stdexcept>
#include <string>

namespace console {

// A file cannot be written: a dump, the trace, the recording, the transcript, the animation
// or a picture.
constexpr int fileFailureStatus = 1;
// A bad command line, key script or hand-over.
constexpr int badInputStatus = 2;
// The program of the package to be started is not there.
constexpr int missingProgramStatus = 3;
// The program is there but cannot be started: no run bit, no program file, a failed start,
// or no temporary file for the hand-over.
constexpr int unstartableProgramStatus = 4;
// Stopped by Ctrl+C, a signal or a closed window.
constexpr int interruptedStatus = 130;

// What stops a program before anything is shown; start-up tells the message and ends with
// the status. Each kind of failure derives from it, so that one catch takes them all.
class StartFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The status the program ends with: bad input, unless a kind of failure says otherwise.
    virtual int status() const { return badInputStatus; }
};

}  // namespace console
