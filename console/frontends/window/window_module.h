// The window front end lives in a module of its own, opened only when a window is chosen, so
// that a program that never opens a window never loads the window's libraries at its start.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "session/carried_values.h"
#include "session/front_end.h"
#include "session/start_failures.h"

namespace console {

// No window could be opened. It ends the start as a console choice on the command line
// that cannot be followed does, with the reason and the status of bad input.
struct WindowError : FrontEndUnavailable {
    using FrontEndUnavailable::FrontEndUnavailable;
};

// The module's file, looked up beside the running program and then where it is installed.
constexpr const char* windowModuleFileName = "tarvelin-window.so";
constexpr const char* windowModuleInstallFolder = "../lib/tarvelin-units/front-ends";

// What a window is made from, handed to the module as one, so that a setting added later
// changes neither the entry point's type nor the loader.
struct WindowModuleSettings {
    // The values the program before carried; empty for a program started on its own.
    const CarriedValues& carried;
    // --scaling as given on the command line, "even" or "nearest", which outweighs a carried one.
    std::optional<std::string> scaling;
};

// The module's one entry point: a window front end made with new from the settings, which
// the caller owns. Throws WindowError when no window opens, and HandoverError when the
// carried settings are bad. Declared here so that the module's definition and the loader's
// use are checked against the same type.
extern "C" __attribute__((visibility("default"))) FrontEnd* tarvelinMakeWindowFrontEnd(
    const WindowModuleSettings& settings);
using WindowFrontEndFactory = decltype(&tarvelinMakeWindowFrontEnd);
constexpr const char* windowFrontEndFactoryName = "tarvelinMakeWindowFrontEnd";

// Opens the module once and keeps it open for the rest of the run; true when its entry
// point is there. The reason it is not is kept for windowModuleProblem.
bool windowModuleLoads();
// Why the module could not be opened, naming the file; empty when it was.
std::string windowModuleProblem();

// True when the environment names a display to open a window on; whether it answers is
// found when the window opens.
bool windowDisplayAvailable();
// Opens the module on first use; throws WindowError when it or the window cannot be opened.
std::unique_ptr<FrontEnd> makeWindowFrontEnd(const WindowModuleSettings& settings);

}  // namespace console
