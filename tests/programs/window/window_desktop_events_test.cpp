// The window under what a desktop does to it, on a bare Xvfb with xdotool: many switches between
// programs in a row, the window destroyed by another client, a hang-up, and the flash that shows
// a beep where no sound can be played, seen in screenshots taken by xwd (Debian's x11-apps).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "desktop_session.h"
#include "program_runner.h"
#include "resetting_display.h"
#include "xwd_picture.h"

namespace programs {
namespace {

TEST_F(DesktopTest, ThirtySwitchesBetweenProgramsOpenEveryNextWindow) {
    struct Switch {
        const char* from;
        const char* key;  // the menu choice that starts the other program
    };
    const Switch intoTheUnit{"tarvelin", "1"}, backToTheMenu{"newton-unit", "3"};
    start("tarvelin");
    for (int count = 0; count < 30; ++count) {
        const Switch& next = count % 2 == 0 ? intoTheUnit : backToTheMenu;
        // Each window is the one the program before handed over to; the key goes to the focus,
        // since the window is gone before the key comes up.
        const std::string window = shownWindow(next.from);
        ASSERT_FALSE(window.empty()) << "switch " << count << ": no " << next.from << " window; " << errors();
        ASSERT_TRUE(xdotool("windowfocus --sync " + window + " key " + next.key)) << "switch " << count;
        ASSERT_TRUE(windowGone(next.from)) << "switch " << count << ": the " << next.from << " window stays";
    }
    const std::string menu = shownWindow("tarvelin");
    ASSERT_FALSE(menu.empty()) << errors();
    ASSERT_TRUE(xdotool("windowfocus --sync " + menu + " key 3"));
    EXPECT_EQ(finish(), 0) << errors();
    EXPECT_EQ(errors(), "");
}

TEST_F(DesktopTest, AChainedProgramAsksAgainADisplayThatDroppedItWhileResetting) {
    const ResettingDisplay resetting(display_);
    ASSERT_NE(resetting.name(), ":") << "no free display number";
    // Into the unit, whose keys then run out; the keys go through SDL's own queue.
    start("tarvelin", "nearest", {"DISPLAY=" + resetting.name(), "WINDOW_TEST_KEYS=1"});
    EXPECT_EQ(finish(), 0) << errors();
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(resetting.dropped(), 1) << "the unit's first connection was not the one dropped";
    EXPECT_EQ(reportLine("title"), "newton-unit") << "the report is the unit's";
}

TEST_F(DesktopTest, AWindowEndedFromOutsideEndsAsAClosedWindowDoes) {
    struct Ending {
        const char* how;
        std::function<bool(const std::string& window)> end;
        const char* errors;
    };
    const std::vector<Ending> endings = {
        {"hung up", [this](const std::string&) { return sendSignal(SIGHUP); }, ""},
        {"terminated", [this](const std::string&) { return sendSignal(SIGTERM); }, ""},
    };
    for (const Ending& ending : endings) {
        start("tarvelin");
        const std::string window = shownWindow("tarvelin");
        ASSERT_FALSE(window.empty()) << ending.how << ": no window";
        ASSERT_TRUE(ending.end(window)) << ending.how;
        EXPECT_EQ(finish(), 130) << ending.how << ": " << errors();
        EXPECT_EQ(errors(), ending.errors) << ending.how;
    }
}

TEST_F(DesktopTest, HangUpsThatKeepComingEndTheProgramAsTheFirstDoes) {
    struct Moment {
        const char* what;
        std::function<void()> before;  // the hang-ups begin after it
    };
    const std::vector<Moment> moments = {
        {"while the window is open, and on as it closes",
         [this] { ASSERT_FALSE(shownWindow("tarvelin").empty()) << errors(); }},
        {"once the menu's window has closed for the unit's",
         [this] {
             const std::string menu = shownWindow("tarvelin");
             ASSERT_FALSE(menu.empty()) << errors();
             ASSERT_TRUE(xdotool("windowfocus --sync " + menu + " key 1"));
             ASSERT_TRUE(windowGone("tarvelin"));
         }},
    };
    for (const Moment& moment : moments) {
        start("tarvelin");
        moment.before();
        EXPECT_EQ(finishUnderSignals(SIGHUP), 130) << moment.what << ": " << errors();
        EXPECT_EQ(errors(), "") << moment.what;
    }
}

TEST_F(DesktopTest, AWindowDestroyedByAnotherProgramEndsItWithOrWithoutAWindowManager) {
    struct Destroying {
        const char* how;
        const char* command;  // given the window's id
    };
    const std::vector<Destroying> ways = {
        {"destroyed", "xdotool windowclose "},
        {"its connection cut", "xkill -id "},
    };
    // A fault that shows only in some runs shows in one of these.
    constexpr int runs = 2;
    for (const bool managed : {false, true}) {
        if (managed) {
            ASSERT_TRUE(startWindowManager()) << "needs the Debian package openbox";
        }
        for (const Destroying& way : ways) {
            for (int run = 0; run < runs; ++run) {
                const std::string what =
                    std::string(way.how) + (managed ? ", managed" : "") + ", run " + std::to_string(run);
                start("tarvelin");
                const std::string window = shownWindow("tarvelin");
                ASSERT_FALSE(window.empty()) << what << ": no window";
                output(way.command + window);
                EXPECT_EQ(finish(), 130) << what << ": " << errors();
                EXPECT_EQ(errors(), "TARVELIN: the window was destroyed by another program\n") << what;
            }
        }
    }
}

// A window at its first size, 704 x 544, holds the picture once at 640 x 480 with 32 pixels
// around it: a point of the surround, one of the edge that the flash always reaches, and one
// inside the picture.
constexpr int surroundX = 16, surroundY = 272;
constexpr int edgeX = 2, edgeY = 2;
constexpr int insideX = 352, insideY = 140;
constexpr std::uint32_t redBorder = 0xAA0000, black = 0x000000, white = 0xFFFFFF;

class WindowFlash : public DesktopTest {
protected:
    void SetUp() override {
        if (!installed("Xvfb") || !installed("xdotool") || !installed("xwd"))
            GTEST_SKIP() << "needs the Debian packages xvfb, xdotool and x11-apps";
        DesktopTest::SetUp();
    }

    XwdPicture shot(const std::string& window) const {
        const std::string file = path(".xwd");
        std::remove(file.c_str());
        output("xwd -silent -id " + window + " -out '" + file + "'");
        return readXwd(file);
    }

    // Screenshots until one shows what is looked for; false when none does in ten seconds. (A
    // count of shots would be a time that shrinks as the machine is idle and xwd quick, and a
    // sanitized program slow beside it.)
    bool shotUntil(const std::string& window, const std::function<bool(const XwdPicture&)>& shows) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            const XwdPicture picture = shot(window);
            if (picture.width == 704 && picture.height == 544 && shows(picture)) return true;
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }
};

// Without sound: an ALSA device that is not there, whose library would say so on standard error.
const std::vector<std::string> noSound = {"SDL_AUDIODRIVER=alsa", "AUDIODEV=nosuchdevice"};

std::vector<std::string> with(std::vector<std::string> environment, const std::string& more) {
    environment.push_back(more);
    return environment;
}

TEST_F(WindowFlash, ABeepThatCannotSoundFlashesTheSurroundWhite) {
    // The flash is held long enough for the screenshots to catch it.
    start("newton-unit", "nearest", with(noSound, "WINDOW_TEST_FLASH_MS=60000"));
    const std::string window = shownWindow("newton-unit");
    ASSERT_FALSE(window.empty()) << errors();
    ASSERT_TRUE(xdotool("windowfocus --sync " + window));
    XwdPicture menu;
    ASSERT_TRUE(shotUntil(window, [&](const XwdPicture& picture) {
        menu = picture;
        return picture.colour(surroundX, surroundY) == redBorder;
    })) << "the menu never showed";
    ASSERT_TRUE(xdotool("key space"));
    XwdPicture flashed;
    ASSERT_TRUE(shotUntil(window,
                          [&](const XwdPicture& picture) {
                              flashed = picture;
                              return picture.colour(surroundX, surroundY) == white;
                          }))
        << "no flash; " << errors();
    EXPECT_EQ(flashed.colour(edgeX, edgeY), white);
    EXPECT_EQ(flashed.colour(insideX, insideY), menu.colour(insideX, insideY))
        << "the picture stays as it was";
    ASSERT_TRUE(xdotool("key 4"));
    EXPECT_EQ(finish(), 0) << errors();
    EXPECT_EQ(errors(), "") << "the sound library's messages stay off standard error";
    EXPECT_EQ(reportLine("flashes"), "1");
}

TEST_F(WindowFlash, TheFlashEndsAndABeepThatSoundsShowsNone) {
    struct Case {
        const char* what;
        std::vector<std::string> environment;
    };
    const std::vector<Case> cases = {
        {"a beep that sounds, with a flash that would last", {"WINDOW_TEST_FLASH_MS=60000"}},
        {"a flash of a millisecond", with(noSound, "WINDOW_TEST_FLASH_MS=1")},
    };
    for (const Case& c : cases) {
        start("newton-unit", "nearest", c.environment);
        const std::string window = shownWindow("newton-unit");
        ASSERT_FALSE(window.empty()) << c.what << ": " << errors();
        ASSERT_TRUE(xdotool("windowfocus --sync " + window)) << c.what;
        ASSERT_TRUE(shotUntil(
            window,
            [&](const XwdPicture& picture) { return picture.colour(surroundX, surroundY) == redBorder; }))
            << c.what << ": the menu never showed";
        // The beep, then the lesson on the graphics screen, which is black around: once it shows,
        // the beep before it was handled long since.
        ASSERT_TRUE(xdotool("key space 1")) << c.what;
        EXPECT_TRUE(shotUntil(window,
                              [&](const XwdPicture& picture) {
                                  return picture.colour(surroundX, surroundY) == black &&
                                         picture.colour(edgeX, edgeY) == black;
                              }))
            << c.what << ": the lesson never showed without a flash around it";
        ASSERT_TRUE(sendSignal(SIGTERM)) << c.what;
        EXPECT_EQ(finish(), 130) << c.what << ": " << errors();
        EXPECT_EQ(errors(), "") << c.what;
    }
}

}  // namespace
}  // namespace programs
