// The pages' maker of animation images, a module of its own: a page loads it only when an
// animation is saved, so that the enlargement and the colour tables are not part of every
// program's download. It turns each frame the page kept, the change of the screen as pixel
// runs with the milliseconds it stood, into the image the page's GIF writer encodes: the same
// images the programs' --animation writes.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/animation_images.h"
#include "core/animation_timeline.h"
#include "core/pixel_runs.h"

namespace {

// An image as the page reads it from the module's memory, one 32-bit word a field.
struct MadeImage {
    std::int32_t left, top, width, height, delayCentiseconds, colourCount;
    const std::uint8_t* indices;                         // width x height, row by row
    std::uint32_t colours[console::largestColourTable];  // 0xRRGGBB
};

struct Animation {
    console::AnimationImages images;
    console::ScreenPixels screen{};
    console::AnimationImage image;
    MadeImage made{};
};

std::unique_ptr<Animation> animation;

}  // namespace

// Starts an animation afresh: its first image is the whole picture.
extern "C" EMSCRIPTEN_KEEPALIVE void beginAnimation() { animation = std::make_unique<Animation>(); }

// The image of the next frame, its change laid over the screen the frames before left; the
// last frame stands at least as long as --animation's last. Null when the change is not one
// of the screen.
extern "C" EMSCRIPTEN_KEEPALIVE const MadeImage* animationImage(const char* change, int milliseconds,
                                                                int last) {
    if (!animation || !console::applyAreaRuns(change, animation->screen)) return nullptr;
    if (last != 0) milliseconds = std::max(milliseconds, console::lastFrameMilliseconds);
    animation->image = animation->images.next(animation->screen, milliseconds);
    const console::AnimationImage& image = animation->image;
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
