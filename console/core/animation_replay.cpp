/*
 * Rebuilds each screen from its change, lets the timeline time it, and queues the finished images
 * for take().
 */
#include "core/animation_replay.h"

#include "core/pixel_runs.h"

namespace console {

// The callback holds this, so the replay must not be moved.
AnimationReplay::AnimationReplay()
    : screen_(std::make_unique<ScreenPixels>()),
      timeline_([this](const ScreenPixels& screen, int milliseconds) {
          made_.push_back(images_.next(screen, milliseconds));
      }) {}

bool AnimationReplay::add(const std::string& change, int milliseconds) {
    if (!applyAreaRuns(change, *screen_)) return false;
    timeline_.show(*screen_);
    timeline_.stood(milliseconds);
    return true;
}

void AnimationReplay::end() {
    // Without a frame, the timeline's end() would still make one.
    if (timeline_.shown() != nullptr) timeline_.end(*screen_);
}

std::optional<AnimationImage> AnimationReplay::take() {
    if (made_.empty()) return std::nullopt;
    AnimationImage image = std::move(made_.front());
    made_.pop_front();
    return image;
}

}  // namespace console
