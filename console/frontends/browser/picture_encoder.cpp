// The PNG encoder of the pages, a module of its own with the animation's images
// (animation_encoder.cpp): a page loads it only when a picture or an animation is saved, so
// that zlib is not part of every program's download.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>

#include "png/png_bytes.h"

// rgb: the screen's pixels, three bytes each, row by row. Returns the PNG file of its 4:3
// picture, as F12 saves it elsewhere, in a block the page frees, its size in *size.
extern "C" EMSCRIPTEN_KEEPALIVE std::uint8_t* encodePicture(const std::uint8_t* rgb, int* size) {
    static console::ScreenPixels pixels;
    std::memcpy(pixels.data(), rgb, sizeof pixels);
    const std::vector<std::uint8_t> png = console::picturePngBytesOf(pixels);
    auto* bytes = static_cast<std::uint8_t*>(std::malloc(png.size()));
    if (bytes == nullptr) return nullptr;
    std::memcpy(bytes, png.data(), png.size());
    *size = int(png.size());
    return bytes;
}
