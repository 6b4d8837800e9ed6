// The frames of a session's animation as a web page keeps them: each frame, as it begins, told
// as the change of the screen since the frame before (its area's pixel runs), and its time
// told again as it grows. The page makes the animation from them when it is saved.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/animation_timeline.h"
#include "core/screen_pixels.h"

namespace console {

class AnimationChanges {
public:
    struct Told {
        std::function<void(const std::string& change)> frameBegun;
        std::function<void(int milliseconds)> frameStood;  // all the frame has stood so far
    };

    explicit AnimationChanges(Told told);

    // A screen shown for a wait.
    void show(const ScreenPixels& screen);
    // The frame shown last stood this much longer.
    void stood(int milliseconds);

    // The frame being shown, as pixel runs, and how long it stood; empty before the first.
    std::string shownRuns() const;
    int shownMilliseconds() const { return timeline_.shownMilliseconds(); }
    // Goes on from the frame the program before showed, which the page has begun already.
    void goOnFrom(const ScreenPixels& screen, int milliseconds);

private:
    Told told_;
    AnimationTimeline timeline_;
    // On the heap: a screen's pixels are too big for a small stack such as the browser's.
    std::unique_ptr<ScreenPixels> shown_;
};

}  // namespace console
