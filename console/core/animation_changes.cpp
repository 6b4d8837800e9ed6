#include "core/animation_changes.h"

#include <algorithm>
#include <utility>

#include "core/animation_timeline.h"
#include "core/pixel_runs.h"

namespace console {

AnimationChanges::AnimationChanges(Told told) : told_(std::move(told)) {}

void AnimationChanges::show(const ScreenPixels& screen, const PictureArea& changed) {
    PictureArea area{0, 0, pixelWidth, pixelHeight};
    if (shown_) {
        area = changedArea(*shown_, screen, changed);
        // A screen that looks as the one before goes on as its frame.
        if (area.width == 0) return;
        copyArea(screen, area, *shown_);
    } else {
        shown_ = std::make_unique<ScreenPixels>(screen);
    }
    milliseconds_ = 0;
    told_.frameBegun(areaRunsOf(screen, area));
}

void AnimationChanges::stood(int milliseconds) {
    if (!shown_) return;
    milliseconds_ = std::min(milliseconds_ + std::max(milliseconds, 0), longestFrameMilliseconds);
    told_.frameStood(milliseconds_);
}

}  // namespace console
