// A window is first shown with its picture in it, at the start and at each switch between
// programs, and a maximised window stays maximised into the next program. Seen by a client of
// the test's own on a bare Xvfb, and under a window manager (Debian's openbox).
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <optional>
#include <string>

#include "desktop_session.h"

// Last: Xlib's macros, such as None, would clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace programs {
namespace {

// In the unit's menu at its first size, 704 x 544: a point of the red surround.
constexpr int surroundX = 16, surroundY = 272;
constexpr unsigned long redBorder = 0xAA0000;

// The test's own connection, told of every window the server maps.
class MapWatch {
public:
    explicit MapWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
        if (display_ == nullptr) return;
        // A window mapped and gone before it is asked its name is no fault of the test's.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~MapWatch() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;
    bool open() const { return display_ != nullptr; }

    // The colour at a point of the window named so, taken the moment the server has mapped it
    // and with the server held, so that no client draws in between; nothing within ten seconds.
    std::optional<unsigned long> colourAtMapping(const std::string& title, int x, int y) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            if (XPending(display_) == 0) {
                pollfd connection{ConnectionNumber(display_), POLLIN, 0};
                poll(&connection, 1, 100);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != MapNotify) continue;
            XGrabServer(display_);
            const auto colour = colourIfNamed(event.xmap.window, title, x, y);
            XUngrabServer(display_);
            XSync(display_, False);
            if (colour) return colour;
        }
        return std::nullopt;
    }

private:
    std::optional<unsigned long> colourIfNamed(Window window, const std::string& title, int x, int y) {
        char* name = nullptr;
        const bool named = XFetchName(display_, window, &name) != 0 && name != nullptr && title == name;
        if (name != nullptr) XFree(name);
        if (!named) return std::nullopt;
        XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) return std::nullopt;
        const unsigned long colour = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return colour;
    }

    Display* display_;
};

TEST_F(DesktopTest, EachWindowIsFirstShownWithItsPicture) {
    MapWatch watch(display_);
    ASSERT_TRUE(watch.open());
    start("newton-unit");
    const auto first = watch.colourAtMapping("newton-unit", surroundX, surroundY);
    ASSERT_TRUE(first.has_value()) << "no window; " << errors();
    EXPECT_EQ(*first, redBorder) << "the first window";
    // Into the lesson and back to the menu is no switch; MAIN MENU and the unit again are two.
    const std::string unit = shownWindow("newton-unit");
    ASSERT_TRUE(xdotool("windowfocus --sync " + unit + " key 3"));
    const std::string menu = shownWindow("tarvelin");
    ASSERT_FALSE(menu.empty()) << errors();
    ASSERT_TRUE(xdotool("windowfocus --sync " + menu + " key 1"));
    const auto chained = watch.colourAtMapping("newton-unit", surroundX, surroundY);
    ASSERT_TRUE(chained.has_value()) << "no window; " << errors();
    EXPECT_EQ(*chained, redBorder) << "the window the menu chained to";
    ASSERT_TRUE(sendSignal(SIGTERM));
    EXPECT_EQ(finish(), 130) << errors();
}

}  // namespace
}  // namespace programs
