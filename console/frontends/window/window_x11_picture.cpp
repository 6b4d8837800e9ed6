#include "frontends/window/window_x11_picture.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace console {

namespace {

// The pixels go to the server as they are: only a window of direct colours laid out as they are
// (SDL takes a DirectColor visual where there is one, with colours in a straight line).
bool takesThePixels(const XWindowAttributes& attributes) {
    const Visual* visual = attributes.visual;
    return attributes.depth >= 24 && visual != nullptr &&
           (visual->c_class == TrueColor || visual->c_class == DirectColor) && visual->red_mask == 0xFF0000 &&
           visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
}

// The window's background becomes the picture; false when it could not.
bool setBackground(Display* display, Window window, std::vector<std::uint32_t>& pixels, int width,
                   int height) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || !takesThePixels(attributes)) return false;
    XImage* image = XCreateImage(display, attributes.visual, unsigned(attributes.depth), ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels.data()), unsigned(width), unsigned(height),
                                 32, width * int(sizeof(std::uint32_t)));
    if (image == nullptr) return false;
    image->byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    const Pixmap picture =
        XCreatePixmap(display, window, unsigned(width), unsigned(height), unsigned(attributes.depth));
    GC context = XCreateGC(display, picture, 0, nullptr);
    XPutImage(display, picture, context, image, 0, 0, 0, 0, unsigned(width), unsigned(height));
    XFreeGC(display, context);
    image->data = nullptr;  // the pixels are the caller's
    XDestroyImage(image);
    XSetWindowBackgroundPixmap(display, window, picture);
    // The window holds the picture as long as it is its background.
    XFreePixmap(display, picture);
    return true;
}

}  // namespace

void showWithPicture(SDL_Window* window, std::vector<std::uint32_t>& pixels, int width, int height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const bool onX = SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
    const bool withPicture =
        onX && pixels.size() == std::size_t(width) * std::size_t(height) &&
        setBackground(info.info.x11.display, info.info.x11.window, pixels, width, height);
    // SDL waits here until the server has mapped the window.
    SDL_ShowWindow(window);
    if (!withPicture) return;
    // From now on the program draws every picture itself; no background, as SDL made the window,
    // so that nothing is painted under a picture before it comes.
    XSetWindowBackgroundPixmap(info.info.x11.display, info.info.x11.window, None);
    XFlush(info.info.x11.display);
}

}  // namespace console
