// Pictures of the screen taken with a key in the terminal and the window: the screen's 4:3
// picture, as a person sees it and the animation shows it, as a PNG in the current folder,
// named with the program and the time.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "core/key.h"
#include "png/png_file.h"

namespace console {

// The key that takes a picture; the program never sees it.
constexpr Key screenshotKey = keys::functionKey(12);

// "newton-unit-20261222-010203.png" for that program at that local time.
std::string screenshotName(const std::string& program, const std::tm& localTime);

struct Screenshot {
    bool saved = false;
    // For standard error: where the picture went, or why it could not be saved.
    std::string line;
};

// Saves the picture under the name for now, with "-2", "-3", ... added when a picture of
// the same second is there already.
Screenshot takeScreenshot(const ScreenPixels& pixels, const std::string& program);
// The line of takeScreenshot alone.
std::string saveScreenshot(const ScreenPixels& pixels, const std::string& program);

}  // namespace console
