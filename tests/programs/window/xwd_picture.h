// Screenshots of an X display as xwd (Debian's x11-apps) writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program_runner.h"

namespace programs {

// Every pixel of a screenshot as 0xRRGGBB.
struct XwdPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t colour(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    // The green alone, which tells white lines from a black ground.
    int at(int x, int y) const { return int(colour(x, y) >> 8 & 0xFF); }
    bool operator==(const XwdPicture&) const = default;
};

// Reads an X window dump as xwd writes it: a header of big-endian 32-bit fields (its own length
// first, the window's name after the fields), the colormap in 12-byte entries, then the rows of
// pixels in the server's byte order. Only Z pixmaps of 24 or 32 bits a pixel are read, as a
// depth-24 Xvfb gives; its colormap maps each channel to itself, so each mask gives its channel.
inline XwdPicture readXwd(const std::string& path) {
    const std::string bytes = readFile(path);
    const auto field = [&](std::size_t index) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[4 * index + i]);
        return value;
    };
    enum : std::size_t { headerSize = 0, format = 2, width = 4, height = 5, byteOrder = 7 };
    enum : std::size_t { bitsPerPixel = 11, bytesPerLine = 12, redMask = 14, colours = 19 };
    XwdPicture shot;
    if (bytes.size() < 100 || field(format) != 2) return shot;
    const std::size_t pixelBytes = field(bitsPerPixel) / 8, line = field(bytesPerLine);
    const std::size_t start = field(headerSize) + 12 * std::size_t(field(colours));
    const std::uint32_t masks[3] = {field(redMask), field(redMask + 1), field(redMask + 2)};
    if ((pixelBytes != 3 && pixelBytes != 4) || masks[0] == 0 || masks[1] == 0 || masks[2] == 0 ||
        start + line * field(height) > bytes.size())
        return shot;
    int shifts[3] = {0, 0, 0};
    for (int channel = 0; channel < 3; ++channel)
        while ((masks[channel] >> shifts[channel] & 1) == 0) ++shifts[channel];
    const bool mostFirst = field(byteOrder) == 1;
    shot.width = int(field(width));
    shot.height = int(field(height));
    shot.pixels.resize(std::size_t(shot.width) * std::size_t(shot.height));
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const char* pixel = bytes.data() + start + std::size_t(y) * line + std::size_t(x) * pixelBytes;
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < pixelBytes; ++i)
                value |= std::uint32_t(std::uint8_t(pixel[i])) << 8 * (mostFirst ? pixelBytes - 1 - i : i);
            std::uint32_t rgb = 0;
            for (int channel = 0; channel < 3; ++channel)
                rgb = rgb << 8 | ((value & masks[channel]) >> shifts[channel] & 0xFF);
            shot.pixels[std::size_t(y) * std::size_t(shot.width) + std::size_t(x)] = rgb;
        }
    return shot;
}

}  // namespace programs
