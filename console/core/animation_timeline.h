// The screens a session shows as the frames of an animation: one frame for each screen shown
// for a wait that looks other than the one before, held as long as it stood.
#pragma once

#include <functional>
#include <memory>

#include "core/picture_scale.h"
#include "core/screen_pixels.h"

namespace console {

// No frame stands longer, so that a person's long pause does not stall the animation.
constexpr int longestFrameMilliseconds = 10000;
// The last frame stands at least this long, so that the end can be read before it loops.
constexpr int lastFrameMilliseconds = 3000;

class AnimationTimeline {
public:
    // Takes each frame once it is done, with the milliseconds it stands.
    using FrameSink = std::function<void(const ScreenPixels& screen, int milliseconds)>;

    explicit AnimationTimeline(FrameSink sink);

    // A screen shown for a wait, which differs from the one shown before only within the
    // area given. The frame before is done if this one looks otherwise; one that looks the
    // same goes on standing. True when the screen begins a frame.
    bool show(const ScreenPixels& screen, const PictureArea& changed = {0, 0, pixelWidth, pixelHeight});
    // The frame shown last stood this much longer.
    void stood(int milliseconds);
    // The session ends on this screen, which becomes the last frame or goes on standing as it.
    void end(const ScreenPixels& screen, const PictureArea& changed = {0, 0, pixelWidth, pixelHeight});

    // The frame not yet done, null before the first screen; and how long it stood so far.
    const ScreenPixels* shown() const { return shown_.get(); }
    int shownMilliseconds() const { return int(milliseconds_); }
    // The area in which the frame not yet done differs from the frame before it: the whole for
    // the first, and for one gone on from.
    const PictureArea& shownChange() const { return shownChange_; }
    // Goes on from a frame the program before showed, which stood so long.
    void goOnFrom(const ScreenPixels& screen, int milliseconds);

private:
    FrameSink sink_;
    // On the heap: a screen's pixels are too big for a small stack such as the browser's.
    std::unique_ptr<ScreenPixels> shown_;
    long milliseconds_ = 0;
    PictureArea shownChange_{0, 0, pixelWidth, pixelHeight};
};

}  // namespace console
