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

// Asks the window manager to maximise the window or to take that back, as its title bar does.
bool maximise(const std::string& display, const std::string& window, bool on) {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = std::stoul(window);
    message.xclient.message_type = XInternAtom(connection, "_NET_WM_STATE", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = on ? 1 : 0;
    message.xclient.data.l[1] = long(XInternAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    message.xclient.data.l[2] = long(XInternAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    message.xclient.data.l[3] = 1;
    XSendEvent(connection, DefaultRootWindow(connection), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XCloseDisplay(connection);
    return true;
}

class ManagedDesktop : public DesktopTest {
protected:
    bool isMaximised(const std::string& window) const {
        const std::string state = output("xprop -id " + window + " _NET_WM_STATE");
        return state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos &&
               state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos;
    }
    // True once the window's state is so, within five seconds.
    bool becomes(const std::string& window, bool maximised) const {
        for (int attempt = 0; attempt < 250; ++attempt) {
            if (isMaximised(window) == maximised) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // Its position and size, as xdotool tells them.
    std::string placeOf(const std::string& window) const {
        const std::string told = output("xdotool getwindowgeometry " + window);
        return told.substr(told.find('\n') + 1);
    }
    // The window's place once it is (or, when so asked, is no longer) the one given, within two
    // seconds: the window manager tells of a state before it has moved the window there.
    std::string placeOnce(const std::string& window, const std::string& given, bool is = true) const {
        std::string now = placeOf(window);
        for (int attempt = 0; attempt < 100 && (now == given) != is; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            now = placeOf(window);
        }
        return now;
    }
};

TEST_F(ManagedDesktop, AMaximisedWindowStaysMaximisedIntoTheNextProgram) {
    ASSERT_TRUE(startWindowManager()) << "needs the Debian package openbox";
    start("tarvelin");
    const std::string menu = shownWindow("tarvelin");
    ASSERT_FALSE(menu.empty()) << errors();
    const std::string before = placeOf(menu);
    ASSERT_TRUE(maximise(display_, menu, true));
    ASSERT_TRUE(becomes(menu, true));
    const std::string maximisedPlace = placeOnce(menu, before, false);
    ASSERT_NE(maximisedPlace, before);
    // The key follows the state's change through the server, so the program knows of it first.
    ASSERT_TRUE(xdotool("windowfocus --sync " + menu + " key 1"));
    ASSERT_TRUE(windowGone("tarvelin"));
    const std::string unit = shownWindow("newton-unit");
    ASSERT_FALSE(unit.empty()) << errors();
    EXPECT_TRUE(becomes(unit, true)) << "the next window is not maximised";
    EXPECT_EQ(placeOnce(unit, maximisedPlace), maximisedPlace);
    // Taken back, it is where the first window was before it was maximised.
    ASSERT_TRUE(maximise(display_, unit, false));
    EXPECT_TRUE(becomes(unit, false));
    EXPECT_EQ(placeOnce(unit, before), before);
    ASSERT_TRUE(sendSignal(SIGTERM));
    EXPECT_EQ(finish(), 130) << errors();
}

}  // namespace
}  // namespace programs
