#include "core/animation_timeline.h"

#include <algorithm>
#include <utility>

#include "core/pixel_runs.h"

namespace console {

AnimationTimeline::AnimationTimeline(FrameSink sink) : sink_(std::move(sink)) {}

bool AnimationTimeline::show(const ScreenPixels& screen, const PictureArea& changed) {
    if (!shown_) {
        shown_ = std::make_unique<ScreenPixels>(screen);
        shownChange_ = {0, 0, pixelWidth, pixelHeight};
        milliseconds_ = 0;
        return true;
    }
    const PictureArea differs = changedArea(*shown_, screen, changed);
    if (differs.width == 0) return false;
    sink_(*shown_, int(milliseconds_));
    copyArea(screen, differs, *shown_);
    shownChange_ = differs;
    milliseconds_ = 0;
    return true;
}

void AnimationTimeline::stood(int milliseconds) {
    if (shown_)
        milliseconds_ = std::min<long>(milliseconds_ + std::max(milliseconds, 0), longestFrameMilliseconds);
}

void AnimationTimeline::end(const ScreenPixels& screen, const PictureArea& changed) {
    show(screen, changed);
    sink_(*shown_, int(std::max<long>(milliseconds_, lastFrameMilliseconds)));
    shown_.reset();
    milliseconds_ = 0;
}

void AnimationTimeline::goOnFrom(const ScreenPixels& screen, int milliseconds) {
    if (!shown_) shown_ = std::make_unique<ScreenPixels>();
    *shown_ = screen;
    shownChange_ = {0, 0, pixelWidth, pixelHeight};
    milliseconds_ = std::clamp<long>(milliseconds, 0, longestFrameMilliseconds);
}

}  // namespace console
