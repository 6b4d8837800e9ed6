// The window front end end to end. On SDL's offscreen video driver no display is needed:
// a script of keys and window steps is pushed through SDL's event queue. On Xvfb (Debian's
// xvfb) keys are typed by xdotool (Debian's xdotool); those tests are skipped where either
// is missing. Each time the picture read back from the renderer is compared with the
// headless picture of the same keys.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop_session.h"
#include "frontends/window/window_layout.h"
#include "program_runner.h"
#include "support/png_picture.h"

namespace programs {
namespace {

using RgbPicture = testing_support::PngPicture;
using testing_support::readPng;

struct WindowRun {
    int status = -1;
    std::string errors;
    std::map<std::string, std::string> report;
    RgbPicture picture;
};

// Runs a program in an offscreen window with this script; environment holds extra
// variables such as the audio driver.
WindowRun runInWindow(const std::string& executable, const std::string& script,
                      const std::string& environment = "SDL_AUDIODRIVER=dummy",
                      const std::string& arguments = "--console=window --scaling=nearest") {
    static int serial = 0;
    const std::string base = ::testing::TempDir() + "window_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             std::to_string(++serial);
    const std::string picturePath = base + ".png", reportPath = base + ".report", errorPath = base + ".err";
    std::remove(picturePath.c_str());
    std::remove(reportPath.c_str());
    // The time limit keeps a program that waits for a key no script will send from hanging the tests.
    const std::string command = "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                                environment + " WINDOW_TEST_KEYS='" + script + "' WINDOW_TEST_PICTURE='" +
                                picturePath + "' WINDOW_TEST_REPORT='" + reportPath + "' '" +
                                programFolder() + "/" + executable + "' " + arguments + " 2>'" + errorPath +
                                "' </dev/null";
    const int status = std::system(command.c_str());
    WindowRun run;
    run.status = testing_support::exitStatus(status);
    run.errors = readFile(errorPath);
    std::istringstream lines(readFile(reportPath));
    std::string line;
    while (std::getline(lines, line)) {
        const auto blank = line.find(' ');
        if (blank != std::string::npos) run.report[line.substr(0, blank)] = line.substr(blank + 1);
    }
    run.picture = readPng(picturePath);
    return run;
}

constexpr std::uint32_t redBorder = 0xAA0000;

// The window shows the headless picture scaled by nearest neighbour into its 4:3 place,
// every window pixel taking the picture pixel under its centre, and the surround elsewhere.
void expectScaledPicture(const RgbPicture& window, const RgbPicture& headless, std::uint32_t surround) {
    ASSERT_EQ(headless.width, 640);
    ASSERT_EQ(headless.height, 200);
    ASSERT_GT(window.width, 0) << "no picture read back";
    const auto place = console::pictureLayout(int16_t(window.width), int16_t(window.height));
    int wrong = 0;
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x) {
            const int column = x - place.left, row = y - place.top;
            const bool inside = column >= 0 && column < place.width && row >= 0 && row < place.height;
            const std::uint32_t expected = inside ? headless.at((2 * column + 1) * 640 / (2 * place.width),
                                                                (2 * row + 1) * 200 / (2 * place.height))
                                                  : surround;
            if (window.at(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << window.at(x, y)
                              << " instead of " << expected;
        }
    EXPECT_EQ(wrong, 0) << "pixels differ in a " << window.width << " x " << window.height << " window";
}

TEST(WindowRun, TheWindowShowsTheHeadlessPictureScaled) {
    struct PictureCase {
        const char* program;
        const char* windowScript;  // the keys with the window's own steps
        const char* keys;          // the same keys for the headless run
        int outputWidth, outputHeight;
    };
    const std::vector<PictureCase> cases = {
        {"tarvelin", "", "", 704, 544},
        {"tarvelin", "1<Space>", "1<Space>", 704, 544},
        {"tarvelin", "1 3 2 4", "1 3 2 4", 704, 544},
        {"newton-unit", "<Size=1920x1080>", "", 1920, 1080},
        {"newton-unit", "<Size=1000x700>y", "y", 1000, 700},
        {"bisection-unit", "<F11>", "", 1024, 768},          // the offscreen display's size
        {"bisection-unit", "<Size=100x100>", "", 320, 240},  // no smaller than this
    };
    for (const auto& [program, windowScript, keys, outputWidth, outputHeight] : cases) {
        SCOPED_TRACE(std::string(program) + " " + windowScript);
        const WindowRun window = runInWindow(program, windowScript);
        const ProgramRun headless = runProgram(program, keys);
        ASSERT_EQ(window.status, headless.status) << window.errors;
        EXPECT_EQ(window.report.at("output"),
                  std::to_string(outputWidth) + " " + std::to_string(outputHeight));
        EXPECT_EQ(window.picture.width, outputWidth);
        EXPECT_EQ(window.picture.height, outputHeight);
        expectScaledPicture(window.picture, readPng(headless.pngPath), redBorder);
    }
}

TEST(WindowRun, NothingIsRedrawnWhileNothingChanges) {
    // Each refused key is a new wait, and before every wait the screen is presented again.
    const WindowRun run = runInWindow("newton-unit", "<Space><Space><Esc>");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.report.at("beeps"), "3");
    EXPECT_EQ(run.report.at("pictures"), "1");
}

TEST(WindowRun, FullScreenKeysNeverReachTheProgram) {
    struct ToggleCase {
        const char* script;
        const char* mode;
        const char* beeps;
    };
    // At the menu every one of these keys would be refused with a beep if it arrived.
    for (const auto& [script, mode, beeps] :
         std::vector<ToggleCase>{{"<F11>", "full-screen", "0"},
                                 {"<Alt+Enter>", "full-screen", "0"},
                                 {"<F11><Space><Alt+Enter>", "windowed", "1"},
                                 {"<F10><Up>", "windowed", "2"}}) {
        const WindowRun run = runInWindow("newton-unit", script);
        EXPECT_EQ(run.status, 0) << script << run.errors;
        EXPECT_EQ(run.report.at("mode"), mode) << script;
        EXPECT_EQ(run.report.at("beeps"), beeps) << script;
    }
}

TEST(WindowRun, ClosingTheWindowEndsTheProgramAsCtrlCWould) {
    for (const char* script : {"<Close>", "<Quit>", "<Space><Close>", "1<Close>"}) {
        const WindowRun run = runInWindow("tarvelin", script);
        EXPECT_EQ(run.status, 130) << script << run.errors;
        EXPECT_EQ(run.errors, "") << script;
    }
    // Keys that run out end the program as a headless script does.
    EXPECT_EQ(runInWindow("tarvelin", "1").status, 0);
}

TEST(WindowRun, ChainingOpensTheNextWindowAtTheSamePlaceAndSize) {
    struct ChainCase {
        const char* script;
        const char* place;
        const char* size;
        const char* mode;
    };
    const std::vector<ChainCase> cases = {
        {"<Place=100,50><Size=800x600>1", "100 50", "800 600", "windowed"},
        {"<Place=-20,30><Size=1000x750>1 3", "-20 30", "1000 750", "windowed"},
        // In full screen the window keeps the place and size it goes back to.
        {"<Place=40,60><Size=900x700><F11>1", "40 60", "900 700", "full-screen"},
    };
    for (const auto& [script, place, size, mode] : cases) {
        // The report is the last program's: the unit, or the package menu again.
        const WindowRun run = runInWindow("tarvelin", script);
        EXPECT_EQ(run.status, 0) << script << run.errors;
        EXPECT_EQ(run.report.at("place"), place) << script;
        EXPECT_EQ(run.report.at("size"), size) << script;
        EXPECT_EQ(run.report.at("mode"), mode) << script;
    }
}

TEST(WindowRun, WithoutASoundDeviceTheBeepIsShownAndTheSoundLibrariesSayNothing) {
    struct SoundCase {
        const char* audio;
        const char* flashes;
    };
    const std::vector<SoundCase> cases = {
        {"SDL_AUDIODRIVER=dummy", "0"},  // sounds, if silently
        {"SDL_AUDIODRIVER=no-such-driver", "2"},
        {"SDL_AUDIODRIVER=alsa AUDIODEV=hw:99,0", "2"},
        {"SDL_AUDIODRIVER=alsa AUDIODEV=nosuchdevice", "2"},
    };
    for (const auto& [audio, flashes] : cases) {
        const WindowRun run = runInWindow("newton-unit", "<Space><Space>4", audio);
        EXPECT_EQ(run.status, 0) << audio << run.errors;
        EXPECT_EQ(run.errors, "") << audio;
        EXPECT_EQ(run.report.at("beeps"), "2") << audio;
        EXPECT_EQ(run.report.at("flashes"), flashes) << audio;
        ASSERT_GT(run.picture.width, 0) << audio;
    }
}

TEST(WindowRun, AutoTakesTheWindowWhereADisplayIsAndOnlyThere) {
    const WindowRun shown = runInWindow("newton-unit", "4", "SDL_AUDIODRIVER=dummy", "");
    EXPECT_EQ(shown.status, 0) << shown.errors;
    EXPECT_EQ(shown.report.count("output"), 1u) << "the window ran";

    // Without any display, and without a terminal, nothing can be shown.
    const std::string errors = ::testing::TempDir() + "window_nowhere.err";
    for (const char* console : {"", "--console=window"}) {
        const std::string command = "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                    programFolder() + "/newton-unit' " + console + " 2>'" + errors +
                                    "' </dev/null >/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_EQ(testing_support::exitStatus(status), 2) << console;
        const std::string message = readFile(errors);
        EXPECT_NE(message.find(*console ? "cannot open a window" : "no display and no terminal"),
                  std::string::npos)
            << message;
    }
}

TEST(WindowRun, AWindowThatCannotOpenSaysWhyInItsOwnWordsAlone) {
    struct Case {
        const char* display;  // the environment's DISPLAY
        const char* errors;
    };
    // Where no Wayland display is named, none is tried, so its library never complains that
    // XDG_RUNTIME_DIR is not set.
    const Case cases[] = {
        {"-u DISPLAY", "NEWTON-UNIT: cannot open a window: DISPLAY is not set\n"},
        {"DISPLAY=:9999", "NEWTON-UNIT: cannot open a window: no X display answers at :9999\n"},
    };
    const std::string errors = ::testing::TempDir() + "window_unopened.err";
    for (const Case& c : cases) {
        const std::string command =
            "timeout 60 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " +
            std::string(c.display) + " " + dbusLeakAllowed(::testing::TempDir() + "window_unopened.lsan") +
            " '" + programFolder() + "/newton-unit' --console=window 2>'" + errors +
            "' </dev/null >/dev/null";
        EXPECT_EQ(testing_support::exitStatus(std::system(command.c_str())), 2) << c.display;
        EXPECT_EQ(readFile(errors), c.errors) << c.display;
    }
}

TEST_F(DesktopTest, TypedKeysReachTheProgram) {
    start("newton-unit");
    ASSERT_TRUE(xdotool("search --sync --onlyvisible --name newton-unit windowfocus --sync"))
        << "no window appeared";

    // Two refused keys, a resize by hand, and QUIT. (Full screen is the window manager's to
    // grant, and a bare Xvfb has none; the offscreen tests cover it.)
    ASSERT_TRUE(xdotool("key --delay 100 space shift+a"));
    ASSERT_TRUE(xdotool("search --name newton-unit windowsize --sync %1 1000 750"));
    // The server tells of the new size before it passes on any later key.
    ASSERT_TRUE(waitForGeometry("newton-unit", "1000x750"));
    ASSERT_TRUE(xdotool("key 4"));
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(reportLine("beeps"), "2");
    EXPECT_EQ(reportLine("output"), "1000 750");
    const ProgramRun headless = runProgram("newton-unit", "<Space>A4");
    expectScaledPicture(readPng(path(".png")), readPng(headless.pngPath), redBorder);
}

TEST_F(DesktopTest, AltOrSuperWithALetterOrDigitIsRefusedAndRecorded) {
    start("newton-unit", "nearest", {}, {"--record=" + path(".keys")});
    ASSERT_TRUE(xdotool("search --sync --onlyvisible --name newton-unit windowfocus --sync"))
        << "no window appeared";
    // The menu takes 1 alone: typed as the plain digit, Alt+1 would start the lesson.
    ASSERT_TRUE(xdotool("key --delay 50 alt+1 alt+y super+2 super+y 4"));
    EXPECT_EQ(finish(), 0) << errors();
    EXPECT_EQ(reportLine("beeps"), "4");
    EXPECT_EQ(readFile(path(".keys")), "<Unknown><Unknown><Unknown><Unknown>4");
}

TEST_F(DesktopTest, CtrlCInTheTerminalEndsTheWindowProgramWithStatus130) {
    start("bisection-unit");
    ASSERT_TRUE(xdotool("search --sync --onlyvisible --name bisection-unit"));
    kill(program_, SIGINT);
    EXPECT_EQ(finish(), 130);
}

TEST_F(DesktopTest, TheNextProgramOpensWhereTheLastWindowWas) {
    start("tarvelin");
    ASSERT_TRUE(
        xdotool("search --sync --onlyvisible --name tarvelin windowmove --sync %1 120 70 windowsize --sync "
                "%1 900 650"));
    ASSERT_TRUE(xdotool("search --onlyvisible --name tarvelin windowfocus --sync"));
    // Typed to the focus rather than to the window, which is gone before the key comes up.
    ASSERT_TRUE(xdotool("key 1"));
    ASSERT_TRUE(xdotool("search --sync --onlyvisible --name newton-unit"));
    const std::string geometry = output("xdotool search --name newton-unit getwindowgeometry");
    EXPECT_NE(geometry.find("Position: 120,70"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Geometry: 900x650"), std::string::npos) << geometry;
    EXPECT_TRUE(output("xdotool search --name tarvelin").empty()) << "the first window is gone";
    ASSERT_TRUE(xdotool("search --name newton-unit windowfocus --sync"));
    ASSERT_TRUE(xdotool("key 4"));
    EXPECT_EQ(finish(), 0);
}

}  // namespace
}  // namespace programs
