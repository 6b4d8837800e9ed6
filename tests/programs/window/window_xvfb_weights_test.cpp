// The window's even pixels as a person's display shows them: a screenshot of the whole Xvfb
// screen, taken by xwd (Debian's x11-apps), with the window at a size where the picture is 3.8
// times the screen's rows. With even pixels every one-pixel line of the lesson frame weighs the
// same; with --scaling=nearest the lines come out 3 or 4 rows high.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "desktop_session.h"
#include "frontends/window/window_layout.h"
#include "program_runner.h"
#include "xwd_picture.h"

namespace programs {
namespace {

// The window is put at this place and size on a bare server, where no window manager moves it.
constexpr int windowLeft = 40, windowTop = 50;
constexpr int16_t windowWidth = 1116, windowHeight = 880;
// Its picture with the border is min(1116 * 10 / 11, 880 * 20 / 17) = 1014 pixels wide and
// 1014 * 3 / 4 = 760 high, centred: 3.8 window rows to a screen row, 1.58 columns to a column.
constexpr console::PictureLayout place{51, 60, 1014, 760};

class XvfbScreenshotTest : public DesktopTest {
protected:
    XvfbScreenshotTest() : DesktopTest("1280x1024x24") {}

    void SetUp() override {
        if (!installed("Xvfb") || !installed("xdotool") || !installed("xwd"))
            GTEST_SKIP() << "needs the Debian packages xvfb, xdotool and x11-apps";
        DesktopTest::SetUp();
    }

    XwdPicture screenshot() const {
        const std::string file = path(".xwd");
        std::remove(file.c_str());
        std::system(("DISPLAY=" + display_ + " timeout 10 xwd -root -silent -out '" + file + "' 2>/dev/null")
                        .c_str());
        return readXwd(file);
    }
};

// Where the centre of a screen pixel lies on the screenshot, along either side.
int shownColumn(int column) { return windowLeft + place.left + int((column + 0.5) * place.width / 640); }
int shownRow(int row) { return windowTop + place.top + int((row + 0.5) * place.height / 200); }

// A one-pixel line's weight in window pixels: across the window pixels from a screen pixel
// before it to one after, the sum of how far each lies from the background towards the line's
// colour. `line` is the screen row (or column), `along` the column (or row) it is crossed at.
double lineWeight(const XwdPicture& shot, bool row, int line, int along) {
    const int background = shot.at(shownColumn(600), shownRow(10));
    const int full = shot.at(shownColumn(600), shownRow(20));
    const int shownLength = row ? place.height : place.width, sourceLength = row ? 200 : 640;
    const double scale = double(shownLength) / sourceLength;
    double sum = 0;
    for (int at = std::max(0, int((line - 1) * scale)); at <= int((line + 2) * scale) && at < shownLength;
         ++at) {
        const int green = row ? shot.at(shownColumn(along), windowTop + place.top + at)
                              : shot.at(windowLeft + place.left + at, shownRow(along));
        sum += double(green - background) / (full - background);
    }
    return sum;
}

// The lesson frame's lines: across the top and under the title, the upper box's bottom, the
// lower box's top and its bottom; down the two sides.
const std::vector<int> frameRows = {0, 20, 164, 168, 192};
const std::vector<int> frameColumns = {0, 639};

struct ScalingCase {
    const char* scaling;
    std::vector<double> rows;     // the weights of frameRows, in window rows
    std::vector<double> columns;  // of frameColumns, in window columns
    double tolerance;
};

// Even: the 200 rows are enlarged 3 times, the most that fits 760, to 600, and those are filtered
// linearly to 760. Each window row blends the two enlarged rows nearest its centre, so each of the
// 600 gives 760 / 600 of a window row and each screen row 3 * 760 / 600 = 3.8, up to where the
// steps of 600 / 760 = 15/19 enlarged rows fall at its two edges: worked through, the lines on
// rows 0, 20 and 164 come to 71/19 = 3.74 and those on 168 and 192 to 73/19 = 3.84. The columns
// fit 1014 only once, so they are filtered straight: 1014 / 640 = 1.58 each, 525/338 = 1.55 at
// the two sides.
//
// Nearest: window row y shows screen row (2y + 1) * 200 / 1520 = (10y + 5) / 38, so row r covers
// the y with 38r <= 10y + 5 < 38r + 38: four rows for r = 0, 20, 164 and 168 (y 0-3, 76-79,
// 623-626, 638-641) but three for 192 (730-732). Column x shows (2x + 1) * 640 / 2028: columns
// 0 and 639 take x 0-1 and 1012-1013.
const std::vector<ScalingCase> scalingCases = {
    {"even", {3.8, 3.8, 3.8, 3.8, 3.8}, {1014 / 640.0, 1014 / 640.0}, 0.1},
    {"nearest", {4, 4, 4, 4, 3}, {2, 2}, 0.01},
};

TEST_F(XvfbScreenshotTest, TheLessonFramesLinesWeighTheSameOnlyWithEvenPixels) {
    ASSERT_EQ(console::pictureLayout(windowWidth, windowHeight), place);
    for (const auto& [scaling, rows, columns, tolerance] : scalingCases) {
        SCOPED_TRACE(scaling);
        start("newton-unit", scaling);
        ASSERT_TRUE(xdotool(
            "search --sync --onlyvisible --name newton-unit windowfocus --sync windowmove --sync %1 " +
            std::to_string(windowLeft) + " " + std::to_string(windowTop) + " windowsize --sync %1 " +
            std::to_string(windowWidth) + " " + std::to_string(windowHeight)))
            << "no window appeared";
        ASSERT_TRUE(
            waitForGeometry("newton-unit", std::to_string(windowWidth) + "x" + std::to_string(windowHeight)));
        const std::string geometry = output("xdotool search --name newton-unit getwindowgeometry");
        ASSERT_NE(geometry.find("Position: " + std::to_string(windowLeft) + "," + std::to_string(windowTop)),
                  std::string::npos)
            << geometry;
        ASSERT_TRUE(xdotool("key 1"));

        // The lesson is up once its text shows where the menu has none, and stays as it is.
        XwdPicture shot, last;
        for (int attempt = 0; attempt < 100; ++attempt) {
            shot = screenshot();
            ASSERT_EQ(shot.width, 1280) << "no screenshot";
            if (shot.at(shownColumn(600), shownRow(35)) > 128 && shot == last) break;
            last = shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_GT(shot.at(shownColumn(600), shownRow(35)), 128) << "the lesson never showed";

        for (std::size_t i = 0; i < frameRows.size(); ++i)
            EXPECT_NEAR(lineWeight(shot, true, frameRows[i], 600), rows[i], tolerance)
                << "row " << frameRows[i];
        for (std::size_t i = 0; i < frameColumns.size(); ++i)
            EXPECT_NEAR(lineWeight(shot, false, frameColumns[i], 100), columns[i], tolerance)
                << "column " << frameColumns[i];

        kill(program_, SIGINT);
        EXPECT_EQ(finish(), 130);
    }
}

}  // namespace
}  // namespace programs
