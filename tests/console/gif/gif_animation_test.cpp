// Animated GIF files made with giflib, read back with giflib: the frames as made, the loop, and
// a file begun by one program and gone on with by the next.
#include "gif/gif_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/animation_images.h"
#include "support/files.h"
#include "support/gif_frames.h"

namespace console {
namespace {

std::unique_ptr<ScreenPixels> pixelsOf(std::uint8_t colour, int x = -1, int y = -1) {
    auto pixels = std::make_unique<ScreenPixels>();
    pixels->fill(paletteColour(colour));
    if (x >= 0) (*pixels)[std::size_t(y) * pixelWidth + std::size_t(x)] = paletteColour(15);
    return pixels;
}

// The bytes of a whole file of three frames made by one program, or the same frames by two:
// the first writes the head and a frame, the second the rest and the end.
std::string animationBytes(bool handedOver) {
    AnimationImages images;
    auto gif = std::make_unique<GifAnimation>(AnimationStart::Afresh);
    std::string bytes = gif->image(images.next(*pixelsOf(1), 300)).value();
    if (handedOver) {
        const ScreenPixels pictured = *images.pictured();
        gif.reset();
        images = AnimationImages();
        images.goOnFrom(pictured);
        gif = std::make_unique<GifAnimation>(AnimationStart::GoingOn);
    }
    bytes += gif->image(images.next(*pixelsOf(1, 100, 50), 1200)).value();
    bytes += gif->image(images.next(*pixelsOf(4, 100, 50), 3000)).value();
    bytes += gif->end().value();
    return bytes;
}

TEST(GifAnimation, TheFramesComeBackAsMadeAndTheFileLoops) {
    const std::string path = testing_support::tempPath("animation.gif");
    testing_support::writeFile(path, animationBytes(false));
    const testing_support::GifFrames read = testing_support::readGifFrames(path);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.width, animationWidth);
    EXPECT_EQ(read.height, animationHeight);
    EXPECT_TRUE(read.loopsForever);
    ASSERT_EQ(read.frames.size(), 3u);
    struct Expected {
        int left, top, width, height, delay;
    };
    const Expected expected[] = {{0, 0, 1280, 960, 30}, {200, 239, 2, 6, 120}, {0, 0, 1280, 960, 300}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& frame = read.frames[i];
        EXPECT_EQ(frame.left, expected[i].left) << "frame " << i;
        EXPECT_EQ(frame.top, expected[i].top) << "frame " << i;
        EXPECT_EQ(frame.width, expected[i].width) << "frame " << i;
        EXPECT_EQ(frame.height, expected[i].height) << "frame " << i;
        EXPECT_EQ(frame.delayCentiseconds, expected[i].delay) << "frame " << i;
        EXPECT_EQ(frame.disposal, 1) << "frame " << i << " lies over the ones before";
    }
    // The last screen: red, with the white pixel at 100, 50 in the middle of its block.
    EXPECT_EQ(read.at(0, 0), 0xAA0000u);
    EXPECT_EQ(read.at(201, 242), 0xFFFFFFu);
    EXPECT_EQ(read.at(1279, 959), 0xAA0000u);
}

TEST(GifAnimation, AFileGoneOnWithByTheNextProgramIsTheSameFile) {
    EXPECT_EQ(animationBytes(true), animationBytes(false));
}

}  // namespace
}  // namespace console
