#include "core/animation_changes.h"

#include <utility>

#include "core/pixel_runs.h"

namespace console {

AnimationChanges::AnimationChanges(Told told)
    : told_(std::move(told)), timeline_([](const ScreenPixels&, int) {}) {}

void AnimationChanges::show(const ScreenPixels& screen) {
    if (!timeline_.show(screen)) return;
    PictureArea area{0, 0, pixelWidth, pixelHeight};
    if (shown_) {
        area = changedArea(*shown_, screen);
    } else {
        shown_ = std::make_unique<ScreenPixels>();
    }
    *shown_ = screen;
    told_.frameBegun(areaRunsOf(screen, area));
}

void AnimationChanges::stood(int milliseconds) {
    if (!shown_) return;
    timeline_.stood(milliseconds);
    told_.frameStood(timeline_.shownMilliseconds());
}

}  // namespace console
