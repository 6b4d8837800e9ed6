// The animation a web page saves, made from the frames it kept (core/animation_changes.h):
// each frame's change laid over the screen the frames before left, then timed and pictured as
// --animation times and pictures the screens a program shows. So a frame that changes nothing,
// as where the next page of a chain begins on the screen the page before showed, goes on as
// the frame before.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/animation_images.h"
#include "core/animation_timeline.h"
#include "core/screen_pixels.h"

namespace console {

class AnimationReplay {
public:
    AnimationReplay();

    // The next frame kept: its change and how long it stood. False when the change is not
    // one of the screen.
    bool add(const std::string& change, int milliseconds);
    // After the last frame.
    void end();
    // The next image made so far, in order; nothing when there is none yet.
    std::optional<AnimationImage> take();

private:
    // On the heap: a screen's pixels are too big for a small stack such as the browser's.
    std::unique_ptr<ScreenPixels> screen_;
    AnimationImages images_;
    std::deque<AnimationImage> made_;
    AnimationTimeline timeline_;
};

}  // namespace console
