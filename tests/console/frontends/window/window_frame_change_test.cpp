// A window frame composed where the screen's change reaches ends on the frame composed whole,
// at every size and scaling, through a resize in the middle of a session.
#include <gtest/gtest.h>

#include <vector>

#include "core/shown_pixels.h"
#include "frontends/window/window_frame.h"
#include "support/changing_sessions.h"

namespace console {
namespace {

using testing_support::ChangingSession;
using testing_support::changingSessions;

struct FrameSize {
    int16_t width, height;
};

std::vector<std::uint32_t> wholeFrame(const ScreenPixels& picture, Rgb surround, FrameSize size,
                                      PixelScaling scaling) {
    std::vector<std::uint32_t> frame(std::size_t(size.width) * std::size_t(size.height));
    composeFrame(picture, surround, pictureLayout(size.width, size.height), size.width, size.height,
                 frame.data(), size.width, scaling);
    return frame;
}

TEST(WindowFrameOfChanges, EndsOnTheFrameComposedWhole) {
    // Sizes the frame is at, step by step: a window that fits the picture evenly, one that
    // does not, resized in the middle of the session, and a wide one with the surround beside.
    // Sizes the frame is at, step by step: a window that fits the picture evenly, then one
    // that does not, resized in the middle of the session, and a wide one with the surround
    // beside the picture.
    const std::vector<FrameSize> sizes = {{1280, 960}, {1280, 960}, {1280, 960}, {1000, 700},
                                          {1000, 700}, {1500, 700}, {1500, 700}};
    for (const PixelScaling scaling : {PixelScaling::Even, PixelScaling::Nearest}) {
        for (const ChangingSession& session : changingSessions()) {
            Screen screen;
            ShownPixels shown;
            std::vector<std::uint32_t> frame;
            FrameSize size{0, 0};
            Rgb surround{};
            for (std::size_t step = 0; step < session.steps.size(); ++step) {
                session.steps[step](screen);
                const PixelRect changed = shown.update(screen);
                const Rgb nowAround = surroundColour(screen);
                const FrameSize nowSize = sizes[step % sizes.size()];
                // As the window does: a new size or surround is composed whole, a change alone
                // where it reaches.
                if (nowSize.width != size.width || nowSize.height != size.height ||
                    framePixel(nowAround) != framePixel(surround)) {
                    size = nowSize;
                    surround = nowAround;
                    frame = wholeFrame(shown.pixels(), surround, size, scaling);
                } else {
                    const PictureLayout layout = pictureLayout(size.width, size.height);
                    const PixelRect area = frameAreaOf(changed, layout, scaling);
                    if (!area.empty())
                        composeFrameArea(shown.pixels(), surround, layout, area,
                                         frame.data() + std::ptrdiff_t(area.top) * size.width + area.left,
                                         size.width, scaling);
                }
                EXPECT_TRUE(frame == wholeFrame(renderPixels(screen), nowAround, size, scaling))
                    << session.name << ", step " << step
                    << (scaling == PixelScaling::Even ? ", even" : ", nearest");
                screen.markShown();
            }
        }
    }
}

}  // namespace
}  // namespace console
