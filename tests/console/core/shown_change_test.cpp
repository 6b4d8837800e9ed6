// What draws only the screen's change ends on the picture a whole redraw makes: the pixels
// the window and the page keep, the window's frame, and the animation's frames.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/animation_images.h"
#include "core/animation_timeline.h"
#include "core/shown_pixels.h"
#include "support/changing_sessions.h"

namespace console {
namespace {

using testing_support::ChangingSession;
using testing_support::changingSessions;

// Compares raw bytes, so both ranges must hold at least count pixels; the callers check sizes or
// pass pixelCount.
bool samePixels(const Rgb* a, const Rgb* b, std::size_t count) {
    return std::memcmp(a, b, count * sizeof(Rgb)) == 0;
}

// Steps 1, 4, 7 and so on take the keepChange branch, so the update at step 2 has to draw the
// changes of steps 1 and 2 together.
TEST(ShownPixels, EndEachPresentOnTheScreenAsRenderedWhole) {
    for (const ChangingSession& session : changingSessions()) {
        Screen screen;
        ShownPixels shown;
        for (std::size_t step = 0; step < session.steps.size(); ++step) {
            session.steps[step](screen);
            // A screen that is not shown at a present keeps its change for the next.
            if (step % 3 == 1) {
                shown.keepChange(screen);
            } else {
                shown.update(screen);
                EXPECT_TRUE(samePixels(shown.pixels().data(), renderPixels(screen).data(), pixelCount))
                    << session.name << ", step " << step;
            }
            // Runs after both branches. A change passed to keepChange is then remembered by shown
            // alone, so the call has to come before this one.
            screen.markShown();
        }
    }
}

TEST(ShownPixels, TellTheAreaDrawnAgainAndNothingForAScreenNotChanged) {
    Screen screen;
    ShownPixels shown;
    // The first update has no earlier picture to build on and reports the whole screen.
    EXPECT_EQ(shown.update(screen), (PixelRect{0, 0, pixelWidth, pixelHeight}));
    screen.markShown();
    screen.locate(25, 71);
    screen.print("5");
    // Row 25, column 71 is a cell of 8 by 8 pixels: left (71 - 1) * 8 = 560, top (25 - 1) * 8 =
    // 192. The right and bottom edges lie just outside.
    EXPECT_EQ(shown.update(screen), (PixelRect{560, 192, 568, 200}));
    screen.markShown();
    EXPECT_TRUE(shown.update(screen).empty());
}

struct Frame {
    std::vector<Rgb> pixels;
    int milliseconds;
};

// Plays a session through a timeline and gathers the frames it emits, then the images made from
// them. With changesAlone only the changed areas are passed on; otherwise each picture is rendered
// whole.
std::vector<Frame> framesOf(const ChangingSession& session, bool changesAlone) {
    std::vector<Frame> frames;
    AnimationImages images;
    std::vector<AnimationImage> made;
    // The callback asks the timeline it belongs to for shownChange(), so it goes through this
    // pointer, which is set before the first show.
    AnimationTimeline* timelineOf = nullptr;
    AnimationTimeline timeline([&](const ScreenPixels& pixels, int milliseconds) {
        frames.push_back({std::vector<Rgb>(pixels.begin(), pixels.end()), milliseconds});
        made.push_back(changesAlone ? images.next(pixels, milliseconds, timelineOf->shownChange())
                                    : images.next(pixels, milliseconds));
    });
    timelineOf = &timeline;
    Screen screen;
    ShownPixels shown;
    for (const auto& step : session.steps) {
        step(screen);
        if (changesAlone) {
            timeline.show(shown.pixels(), pictureAreaOf(shown.update(screen)));
        } else {
            timeline.show(renderPixels(screen));
        }
        timeline.stood(300);
        screen.markShown();
    }
    if (changesAlone) {
        timeline.end(shown.pixels(), pictureAreaOf(shown.update(screen)));
    } else {
        timeline.end(renderPixels(screen));
    }
    // The images' areas and pixels count as frames too, so that both are compared.
    for (const AnimationImage& image : made) {
        // A leading pseudo-pixel carries left, top and width modulo 256, so 560 would be kept as
        // 48.
        std::vector<Rgb> area{
            Rgb{std::uint8_t(image.area.left), std::uint8_t(image.area.top), std::uint8_t(image.area.width)}};
        // Indices are resolved to colours, so two images may order their colours differently and
        // still compare equal.
        for (std::uint8_t index : image.indices) area.push_back(image.colours[index]);
        frames.push_back({area, image.delayCentiseconds});
    }
    return frames;
}

TEST(AnimationOfChanges, MakesTheFramesAndImagesOfWholeScreens) {
    for (const ChangingSession& session : changingSessions()) {
        const std::vector<Frame> whole = framesOf(session, false);
        const std::vector<Frame> changes = framesOf(session, true);
        // The loop below indexes both lists by the length of one, so unequal lengths must end the
        // test here.
        ASSERT_EQ(changes.size(), whole.size()) << session.name;
        for (std::size_t frame = 0; frame < whole.size(); ++frame) {
            // The sizes are compared first, which keeps samePixels from reading past the shorter
            // frame.
            EXPECT_TRUE(changes[frame].pixels.size() == whole[frame].pixels.size() &&
                        samePixels(changes[frame].pixels.data(), whole[frame].pixels.data(),
                                   whole[frame].pixels.size()))
                << session.name << ", frame " << frame;
            EXPECT_EQ(changes[frame].milliseconds, whole[frame].milliseconds)
                << session.name << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace console
