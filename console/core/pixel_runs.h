// The screen's pixels as a short text, so that pictures can travel in a hand-over and to a web
// page: runs of one colour, each its colour number as a letter from a to p, followed by the
// run's length where that is more than one ("b640p3a" is 640 blue pixels, three white and one
// black). The whole screen, or one area of it after the area's place and size.
#pragma once

#include <memory>
#include <string>

#include "core/picture_scale.h"
#include "core/screen_pixels.h"

namespace console {

// The pixels are the screen's colours, as renderPixels draws them.
std::string pixelRunsOf(const ScreenPixels& pixels);
// Null when the text is not the runs of a whole screen.
std::unique_ptr<ScreenPixels> pixelsOfRuns(const std::string& text);

// The area of the screen, in its pixels, where two screens differ; empty where they do not.
PictureArea changedArea(const ScreenPixels& before, const ScreenPixels& after);
// The same where they may differ only within an area.
PictureArea changedArea(const ScreenPixels& before, const ScreenPixels& after, const PictureArea& within);
// The pixels of an area copied from one screen's into another's.
void copyArea(const ScreenPixels& from, const PictureArea& area, ScreenPixels& to);
// One area's pixels, row by row, after "left,top,width,height:".
std::string areaRunsOf(const ScreenPixels& pixels, const PictureArea& area);
// Lays such an area over the pixels; false, leaving them as they were, when the text is none.
bool applyAreaRuns(const std::string& text, ScreenPixels& pixels);

}  // namespace console
