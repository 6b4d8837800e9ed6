#include "png/png_file.h"

#ifdef WITH_PNG
#include <png.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/picture_scale.h"

namespace console {

namespace {

bool failedWith(std::string* failure, const std::string& reason) {
    if (failure != nullptr) *failure = reason;
    return false;
}

// On the heap: the picture is too big for a small stack such as the browser's.
std::unique_ptr<ScreenPixels> renderedPixels(const Screen& screen) {
    auto pixels = std::make_unique<ScreenPixels>();
    renderPixels(screen, *pixels);
    return pixels;
}

std::vector<std::uint8_t> rgbBytesOf(const Rgb* pixels, std::size_t count) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count * 3);
    for (std::size_t at = 0; at < count; ++at) {
        bytes.push_back(pixels[at].red);
        bytes.push_back(pixels[at].green);
        bytes.push_back(pixels[at].blue);
    }
    return bytes;
}

}  // namespace

bool writePng(const Screen& screen, const std::string& path, std::string* failure) {
    return writePixelsPng(*renderedPixels(screen), path, failure);
}

bool writePicturePng(const Screen& screen, const std::string& path, std::string* failure) {
    return writePicturePng(*renderedPixels(screen), path, failure);
}

#ifndef WITH_PNG
// Built without libpng, as for a web page: there is no picture file to write.
bool writeRgbPng(int, int, const std::vector<std::uint8_t>&, const std::string&, std::string* failure) {
    return failedWith(failure, "built without PNG pictures");
}
#else
bool writeRgbPng(int width, int height, const std::vector<std::uint8_t>& rgb, const std::string& path,
                 std::string* failure) {
    // The file is opened and closed here, so that each step's failure has its reason; "-" is
    // standard output, which stays open.
    const bool toStandardOutput = path == "-";
    std::FILE* file = toStandardOutput ? stdout : std::fopen(path.c_str(), "wbe");
    if (file == nullptr) return failedWith(failure, std::strerror(errno));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    // The simplified interface keeps libpng's long jumps on errors inside the library.
    const int written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr);
    const int writeError = errno;
    std::string reason;
    if (written == 0) {
        // A failed write is the system's to tell; anything else the library's.
        reason = std::ferror(file) != 0 ? std::strerror(writeError) : image.message;
    } else if (std::fflush(file) != 0) {
        reason = std::strerror(errno);
    }
    png_image_free(&image);
    if (!toStandardOutput && std::fclose(file) != 0 && reason.empty()) reason = std::strerror(errno);
    return reason.empty() || failedWith(failure, reason);
}
#endif

bool writePixelsPng(const ScreenPixels& pixels, const std::string& path, std::string* failure) {
    return writeRgbPng(pixelWidth, pixelHeight, rgbBytesOf(pixels.data(), pixels.size()), path, failure);
}

bool writePicturePng(const ScreenPixels& pixels, const std::string& path, std::string* failure) {
    const std::vector<Rgb> picture = screenPicture(pixels);
    return writeRgbPng(pictureWidth, pictureHeight, rgbBytesOf(picture.data(), picture.size()), path,
                       failure);
}

}  // namespace console
