// The front ends that may be built besides the headless one, each in a file of its own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "front_end.h"

namespace console {

// Values carried in a hand-over by the front end of the program before, or empty.
using CarriedSettings = std::map<std::string, std::string>;

#ifdef WITH_TERMINAL
std::unique_ptr<FrontEnd> makeTerminalFrontEnd(const CarriedSettings& carried);
#endif

#ifdef WITH_WINDOW
// True when a display is there to open a window on.
bool windowDisplayAvailable();
std::unique_ptr<FrontEnd> makeWindowFrontEnd(const CarriedSettings& carried);
#endif

}  // namespace console
