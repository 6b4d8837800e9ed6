// Pictures of the screen taken with F12: their names and their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "png/png_file.h"
#include "png/screenshot.h"
#include "session/deferred_failures.h"
#include "support/files.h"
#include "support/png_picture.h"

namespace console {
namespace {

using testing_support::PngPicture;
using testing_support::readFile;
using testing_support::readPng;
using testing_support::writeFile;

TEST(Screenshot, TheNameHoldsTheProgramTheDayAndTheSecond) {
    struct Case {
        std::tm time;
        const char* name;
    };
    std::tm newYear{};
    newYear.tm_year = 2027 - 1900;
    newYear.tm_mon = 0;
    newYear.tm_mday = 1;
    std::tm lateNight = newYear;
    lateNight.tm_year = 2026 - 1900;
    lateNight.tm_mon = 11;
    lateNight.tm_mday = 22;
    lateNight.tm_hour = 23;
    lateNight.tm_min = 59;
    lateNight.tm_sec = 7;
    const Case cases[] = {{newYear, "newton-unit-20270101-000000.png"},
                          {lateNight, "newton-unit-20261222-235907.png"}};
    for (const Case& c : cases) EXPECT_EQ(screenshotName("newton-unit", c.time), c.name);
}

// Saving writes into the current folder, so the test works in a folder of its own.
class ScreenshotFolder : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        folder_ = ::testing::TempDir() + "screenshots_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The name of the count-th picture taken in that second: the first has no number.
    static std::string nameOf(std::time_t second, int count) {
        std::tm localTime{};
        localtime_r(&second, &localTime);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "tarvelin-%Y%m%d-%H%M%S", &localTime);
        return std::string(stamp) + (count > 1 ? "-" + std::to_string(count) : "") + ".png";
    }

    // How many pictures of that second the folder holds.
    int picturesOf(std::time_t second) const {
        const std::string stamp = nameOf(second, 1).substr(0, 24);
        int count = 0;
        for (const auto& name : files()) count += name.compare(0, stamp.size(), stamp) == 0;
        return count;
    }

    std::filesystem::path previous_;
    std::string folder_;
};

TEST_F(ScreenshotFolder, ThePictureShowsTheScreenInItsColoursAsAPersonSeesIt) {
    Screen screen;
    screen.setForeground(14);
    screen.setBackground(1);
    screen.print("\xDB ");
    const std::string said = saveScreenshot(renderPixels(screen), "tarvelin");
    ASSERT_EQ(said.substr(0, 16), "screen saved as ") << said;
    const PngPicture picture = readPng(said.substr(16));
    // The 4:3 shape: each screen column two picture columns, each screen row 4.8 picture rows.
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 960);
    EXPECT_EQ(picture.hexAt(0, 0), "#FFFF55") << "the full block in yellow";
    EXPECT_EQ(picture.hexAt(15, 36), "#FFFF55") << "the middle of its last screen pixel, 7, 7";
    EXPECT_EQ(picture.hexAt(16, 0), "#0000AA") << "the blank on blue beside it";
    EXPECT_EQ(picture.hexAt(31, 36), "#0000AA");
    EXPECT_EQ(picture.hexAt(16, 40), "#000000") << "the middle of the cell below, never printed";
    EXPECT_EQ(picture.hexAt(1279, 959), "#000000") << "a cell never printed";
}

TEST_F(ScreenshotFolder, PicturesOfTheSameSecondAreAllKept) {
    // Pictures of the coming seconds are there already, so every picture is a later one of
    // its second whenever it is taken: the second picture of a second is "-2", the third "-3".
    const std::time_t start = std::time(nullptr);
    const std::time_t end = start + 10;
    for (std::time_t second = start; second < end; ++second) writeFile(nameOf(second, 1), "older");
    Screen screen;
    screen.print("\xDB");
    const auto pixels = renderPixels(screen);
    for (int picture = 1; picture <= 3; ++picture) {
        // The name each second allows, read before the picture is taken (for a minute ahead,
        // far more than it takes); the clock read after it leaves one second, or two when it
        // turned meanwhile.
        std::map<std::time_t, std::string> allowed;
        const std::time_t before = std::time(nullptr);
        for (std::time_t second = before; second < before + 60; ++second)
            allowed[second] = nameOf(second, picturesOf(second) + 1);
        const std::string said = saveScreenshot(pixels, "tarvelin");
        const std::time_t after = std::time(nullptr);
        ASSERT_EQ(said.substr(0, 16), "screen saved as ") << said;
        const std::string name = said.substr(16);
        bool named = false;
        for (std::time_t second = before; second <= after; ++second) named = named || allowed[second] == name;
        EXPECT_TRUE(named) << name << " is not " << allowed[before] << (after > before ? " or " : "")
                           << (after > before ? allowed[after] : "");
        EXPECT_EQ(readPng(name).hexAt(0, 0), "#AAAAAA") << name;
    }
    EXPECT_EQ(files().size(), 13u);
    for (std::time_t second = start; second < end; ++second) EXPECT_EQ(readFile(nameOf(second, 1)), "older");
}

TEST_F(ScreenshotFolder, APictureThatCannotBeWrittenIsSaid) {
    const std::string said = saveScreenshot(renderPixels(Screen()), "no such folder/tarvelin");
    EXPECT_EQ(said.substr(0, 50), "cannot save the screen as no such folder/tarvelin-") << said;
    EXPECT_TRUE(files().empty());
}

TEST_F(ScreenshotFolder, FailedPicturesAreKeptAlongTheChainForTheEnd) {
    const auto pixels = renderPixels(Screen());
    struct Case {
        const char* what;
        std::vector<std::string> programs;  // one picture taken by each, a folder first where none is
        std::size_t failedLines;
    };
    const Case cases[] = {
        {"every picture saved", {"tarvelin", "tarvelin"}, 0},
        {"one failed among saved ones", {"tarvelin", "gone/tarvelin", "tarvelin"}, 1},
        {"two failed", {"gone/newton-unit", "gone/tarvelin"}, 2},
    };
    for (const Case& c : cases) {
        // Each picture is taken by the next program of a chain, as a front end takes it, with
        // what the program before carried.
        CarriedValues carried;
        std::vector<std::string> failed;
        for (const std::string& program : c.programs) {
            DeferredFailures failures = DeferredFailures::read(carried);
            const Screenshot picture = takeScreenshot(pixels, program);
            EXPECT_EQ(picture.saved, program.find('/') == std::string::npos)
                << c.what << ": " << picture.line;
            if (!picture.saved) {
                failures.add(picture.line);
                failed.push_back(picture.line);
            }
            carried.clear();
            failures.write(carried);
        }
        ASSERT_EQ(failed.size(), c.failedLines) << c.what;
        std::string expected;
        for (const std::string& line : failed) expected += (expected.empty() ? "" : "\n") + line;
        EXPECT_EQ(DeferredFailures::read(carried).lines(), expected) << c.what;
        EXPECT_EQ(carried.empty(), failed.empty()) << c.what << ": nothing is carried for pictures saved";
    }
}

TEST(DeferredFailures, ACarriedLineIsShownPrintableAndAPrintableOneAsItIs) {
    // A hand-over is outside input, and its lines go to standard error; the lines the programs
    // write are printable already, with their own escapes, which stay as they are.
    const CarriedValues carried = {{"deferred-failures", "cannot save \x1B[2J\n\nsecond \\x41"}};
    EXPECT_EQ(DeferredFailures::read(carried).lines(), "cannot save \\x1b[2J\nsecond \\x41");
}

}  // namespace
}  // namespace console
