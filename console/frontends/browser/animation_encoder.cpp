// The pages' maker of animation images, part of the picture encoder, which a page loads only
// when it saves a picture or an animation, so that the enlargement and the colour tables are
// not part of every program's download. It replays the frames the page kept
// (core/animation_replay.h) into the images the page's GIF writer encodes: the images the
// programs' --animation writes.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "core/animation_replay.h"

namespace {

// An image as the page reads it from the module's memory, one 32-bit word a field.
struct MadeImage {
    std::int32_t left, top, width, height, delayCentiseconds, colourCount;
    const std::uint8_t* indices;                         // width x height, row by row
    std::uint32_t colours[console::largestColourTable];  // 0xRRGGBB
};

struct Animation {
    console::AnimationReplay replay;
    std::optional<console::AnimationImage> image;
    MadeImage made{};
};

std::unique_ptr<Animation> animation;

}  // namespace

// Starts an animation afresh.
extern "C" EMSCRIPTEN_KEEPALIVE void beginAnimation() { animation = std::make_unique<Animation>(); }

// The next frame the page kept: its change and the milliseconds it stood. Zero when the change
// is not one of the screen.
extern "C" EMSCRIPTEN_KEEPALIVE int addAnimationFrame(const char* change, int milliseconds) {
    return animation && animation->replay.add(change, milliseconds) ? 1 : 0;
}

// After the last frame.
extern "C" EMSCRIPTEN_KEEPALIVE void endAnimation() {
    if (animation) animation->replay.end();
}

// The next image made so far, until the next call; null when there is none yet.
extern "C" EMSCRIPTEN_KEEPALIVE const MadeImage* nextAnimationImage() {
    if (!animation || !(animation->image = animation->replay.take())) return nullptr;
    const console::AnimationImage& image = *animation->image;
    MadeImage& made = animation->made;
    made.left = image.area.left;
    made.top = image.area.top;
    made.width = image.area.width;
    made.height = image.area.height;
    made.delayCentiseconds = image.delayCentiseconds;
    made.colourCount = std::int32_t(image.colours.size());
    made.indices = image.indices.data();
    for (std::size_t i = 0; i < image.colours.size(); ++i)
        made.colours[i] = std::uint32_t(image.colours[i].red) << 16 |
                          std::uint32_t(image.colours[i].green) << 8 | image.colours[i].blue;
    return &made;
}
