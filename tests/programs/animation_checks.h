// What the tests of whole programs check in an animation they wrote: its last frame against
// the screen's PNG dump, read where a person reads a screen pixel, at its middle.
#pragma once

#include <cstdio>
#include <string>

#include "support/gif_frames.h"
#include "support/png_picture.h"

namespace programs {

// Where the last frame, read at the middle of each of the dump's pixels, shows another colour
// than the dump: the first such pixel and how many there are; empty where they all agree.
inline std::string lastFrameAgainstDump(const testing_support::GifFrames& animation,
                                        const testing_support::PngPicture& dump) {
    if (dump.width == 0 || animation.width < dump.width || animation.height < dump.height)
        return "the animation or the dump is missing";
    int differing = 0;
    std::string first;
    for (int y = 0; y < dump.height; ++y)
        for (int x = 0; x < dump.width; ++x) {
            const int middleX = (2 * x + 1) * animation.width / (2 * dump.width);
            const int middleY = (2 * y + 1) * animation.height / (2 * dump.height);
            const std::uint32_t shown = animation.at(middleX, middleY);
            if (shown == dump.at(x, y)) continue;
            if (differing++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text,
                              "screen pixel %d, %d is #%06X in the animation, %s in the dump", x, y,
                              unsigned(shown), dump.hexAt(x, y).c_str());
                first = text;
            }
        }
    return differing == 0 ? "" : first + " (" + std::to_string(differing) + " pixels differ)";
}

}  // namespace programs
