// The screen's pixels as a short text, so that a picture can travel in a hand-over: runs of
// one colour, each its colour number as a letter from a to p, followed by the run's length
// where that is more than one ("b640p3a" is 640 blue pixels, three white and one black).
#pragma once

#include <memory>
#include <string>

#include "core/screen_pixels.h"

namespace console {

// The pixels are the screen's colours, as renderPixels draws them.
std::string pixelRunsOf(const ScreenPixels& pixels);
// Null when the text is not the runs of a whole screen.
std::unique_ptr<ScreenPixels> pixelsOfRuns(const std::string& text);

}  // namespace console
