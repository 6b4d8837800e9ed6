// Screenshots of an X display as xwd (Debian's x11-apps) writes them, read for their green.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program_runner.h"

namespace programs {

// The green of every pixel of a screenshot.
struct XwdPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> green;

    int at(int x, int y) const { return green[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    bool operator==(const XwdPicture&) const = default;
};

// Reads an X window dump as xwd writes it: a header of big-endian 32-bit fields (its own length
// first, the window's name after the fields), the colormap in 12-byte entries, then the rows of
// pixels in the server's byte order. Only Z pixmaps of 24 or 32 bits a pixel are read, as a
// depth-24 Xvfb gives; its colormap maps each channel to itself, so the green mask gives the green.
inline XwdPicture readXwd(const std::string& path) {
    const std::string bytes = readFile(path);
    const auto field = [&](std::size_t index) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[4 * index + i]);
        return value;
    };
    enum : std::size_t { headerSize = 0, format = 2, width = 4, height = 5, byteOrder = 7 };
    enum : std::size_t { bitsPerPixel = 11, bytesPerLine = 12, greenMask = 15, colours = 19 };
    XwdPicture shot;
    if (bytes.size() < 100 || field(format) != 2) return shot;
    const std::size_t pixelBytes = field(bitsPerPixel) / 8, line = field(bytesPerLine);
    const std::size_t start = field(headerSize) + 12 * std::size_t(field(colours));
    const std::uint32_t mask = field(greenMask);
    if ((pixelBytes != 3 && pixelBytes != 4) || mask == 0 || start + line * field(height) > bytes.size())
        return shot;
    int shift = 0;
    while ((mask >> shift & 1) == 0) ++shift;
    const bool mostFirst = field(byteOrder) == 1;
    shot.width = int(field(width));
    shot.height = int(field(height));
    shot.green.resize(std::size_t(shot.width) * std::size_t(shot.height));
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const char* pixel = bytes.data() + start + std::size_t(y) * line + std::size_t(x) * pixelBytes;
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < pixelBytes; ++i)
                value |= std::uint32_t(std::uint8_t(pixel[i])) << 8 * (mostFirst ? pixelBytes - 1 - i : i);
            shot.green[std::size_t(y) * std::size_t(shot.width) + std::size_t(x)] =
                std::uint8_t((value & mask) >> shift);
        }
    return shot;
}

}  // namespace programs
