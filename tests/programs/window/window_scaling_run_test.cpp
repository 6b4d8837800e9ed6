// The window's even pixels end to end: the lesson frame's one-pixel lines, read back from
// the window at a size that is not a whole multiple, all weigh the same; with
// --scaling=nearest they show as solid rows of two heights.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "frontends/window/window_layout.h"
#include "program_runner.h"
#include "support/png_picture.h"

namespace programs {
namespace {

using Frame = testing_support::PngPicture;

// The window's frame at the end of the lesson's first piece, as the person sees it.
Frame lessonInWindow(const std::string& arguments) {
    const std::string picture = ::testing::TempDir() + "window_scaling_" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    std::remove(picture.c_str());
    const std::string command =
        "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy WINDOW_TEST_KEYS='<Size=1100x760>1' WINDOW_TEST_PICTURE='" +
        picture + "' '" + programFolder() + "/newton-unit' --console=window " + arguments +
        " </dev/null 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return testing_support::readPng(picture);
}

// The weights, in window rows, of the lesson frame's lines on screen rows 20, 164, 168 and 192.
std::vector<double> lineWeights(const Frame& frame, double& scale) {
    const auto place = console::pictureLayout(int16_t(frame.width), int16_t(frame.height));
    scale = place.height / 200.0;
    const int x = place.left + place.width * 600 / 640;
    const int background = frame.green(x, place.top + int(10.5 * scale));
    const int line = frame.green(x, place.top + int(20.5 * scale));
    std::vector<double> weights;
    for (const int row : {20, 164, 168, 192}) {
        double sum = 0;
        for (int y = int((row - 0.5) * scale); y <= int((row + 1.5) * scale); ++y)
            sum += double(frame.green(x, place.top + y) - background) / (line - background);
        weights.push_back(sum);
    }
    return weights;
}

TEST(WindowScalingRun, TheLessonFramesLinesWeighTheSameAtAScaleThatIsNotWhole) {
    const Frame frame = lessonInWindow("");
    ASSERT_EQ(frame.width, 1100);
    double scale = 0;
    const auto weights = lineWeights(frame, scale);
    ASSERT_GT(std::abs(scale - std::round(scale)), 0.05) << scale;
    for (const double weight : weights) EXPECT_NEAR(weight, scale, 0.1);
}

TEST(WindowScalingRun, NearestPixelsGiveTheLinesTwoHeights) {
    const Frame frame = lessonInWindow("--scaling=nearest");
    ASSERT_EQ(frame.width, 1100);
    double scale = 0;
    std::set<double> weights;
    for (const double weight : lineWeights(frame, scale)) weights.insert(weight);
    EXPECT_EQ(weights, (std::set<double>{std::floor(scale), std::ceil(scale)})) << scale;
}

}  // namespace
}  // namespace programs
