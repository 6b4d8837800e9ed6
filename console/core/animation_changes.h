// The frames of a session's animation as a web page keeps them: each frame, as it begins, told
// as the change of the screen since the frame before (its area's pixel runs; the whole screen
// for a program's first), and its time told again as it grows. The page keeps them through the
// pages of a chain and makes the animation from them when it is saved (core/animation_replay.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/picture_scale.h"
#include "core/screen_pixels.h"

namespace console {

class AnimationChanges {
public:
    struct Told {
        std::function<void(const std::string& change)> frameBegun;
        std::function<void(int milliseconds)> frameStood;  // all the frame has stood so far
    };

    explicit AnimationChanges(Told told);

    // A screen shown for a wait, which differs from the one shown before only within the area.
    void show(const ScreenPixels& screen, const PictureArea& changed = {0, 0, pixelWidth, pixelHeight});
    // The frame shown last stood this much longer.
    void stood(int milliseconds);

private:
    Told told_;
    // How long the frame being shown has stood, capped as a frame is.
    int milliseconds_ = 0;
    // On the heap: a screen's pixels are too big for a small stack such as the browser's.
    std::unique_ptr<ScreenPixels> shown_;
};

}  // namespace console
