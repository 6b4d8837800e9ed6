// Enlarges a screen dump to the shape a person sees, for the README's pictures:
//   picture-scale IN.png OUT.png WIDTH HEIGHT
// The enlargement is the console's own (core/picture_scale.h), which the animations use too.
#include "core/picture_scale.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<console::Rgb> rgb;  // row by row
};
static_assert(sizeof(console::Rgb) == 3, "the picture's rows are three bytes a pixel");

bool readPicture(const std::string& path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image) / 3);
    const bool read = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read;
}

bool writePicture(const std::string& path, const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGB;
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

int wholeNumber(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && value > 0 && value <= 16384 ? int(value) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int width = argc == 5 ? wholeNumber(argv[3]) : 0;
    const int height = argc == 5 ? wholeNumber(argv[4]) : 0;
    if (width == 0 || height == 0) {
        std::fprintf(stderr, "usage: picture-scale IN.png OUT.png WIDTH HEIGHT\n");
        return 2;
    }
    Picture source;
    if (!readPicture(argv[1], source)) {
        std::fprintf(stderr, "picture-scale: cannot read %s as a PNG picture\n", argv[1]);
        return 1;
    }
    if (width < source.width || height < source.height) {
        std::fprintf(stderr, "picture-scale: %dx%d is smaller than the picture, %dx%d\n", width, height,
                     source.width, source.height);
        return 2;
    }
    const console::PictureScale scale(source.width, source.height, width, height);
    const Picture scaled{width, height, scale.scaled(source.rgb.data(), {0, 0, width, height})};
    if (!writePicture(argv[2], scaled)) {
        std::fprintf(stderr, "picture-scale: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
