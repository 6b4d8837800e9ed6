#include "core/animation_timeline.h"

#include <algorithm>
#include <utility>

namespace console {

namespace {

bool looksTheSame(const ScreenPixels& a, const ScreenPixels& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](const Rgb& x, const Rgb& y) {
        return x.red == y.red && x.green == y.green && x.blue == y.blue;
    });
}

}  // namespace

AnimationTimeline::AnimationTimeline(FrameSink sink) : sink_(std::move(sink)) {}

bool AnimationTimeline::show(const ScreenPixels& screen) {
    if (shown_ && looksTheSame(*shown_, screen)) return false;
    if (shown_) {
        sink_(*shown_, int(milliseconds_));
    } else {
        shown_ = std::make_unique<ScreenPixels>();
    }
    *shown_ = screen;
    milliseconds_ = 0;
    return true;
}

void AnimationTimeline::stood(int milliseconds) {
    if (shown_)
        milliseconds_ = std::min<long>(milliseconds_ + std::max(milliseconds, 0), longestFrameMilliseconds);
}

void AnimationTimeline::end(const ScreenPixels& screen) {
    show(screen);
    sink_(*shown_, int(std::max<long>(milliseconds_, lastFrameMilliseconds)));
    shown_.reset();
    milliseconds_ = 0;
}

void AnimationTimeline::goOnFrom(const ScreenPixels& screen, int milliseconds) {
    if (!shown_) shown_ = std::make_unique<ScreenPixels>();
    *shown_ = screen;
    milliseconds_ = std::clamp<long>(milliseconds, 0, longestFrameMilliseconds);
}

}  // namespace console
