#include "font/psf_font.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/utf8.h"

namespace psf {

namespace {

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    if (at + std::size_t(size) > bytes.size()) throw std::runtime_error("truncated font");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + std::size_t(i)];
    return value;
}

void readGlyphs(Font& font, const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t count) {
    if (at + count * 8 > bytes.size()) throw std::runtime_error(font.name + ": truncated glyphs");
    font.glyphs.resize(count);
    for (std::size_t g = 0; g < count; ++g)
        for (std::size_t row = 0; row < 8; ++row) font.glyphs[g][row] = bytes[at + g * 8 + row];
}

// The code points of one glyph, combining sequences left out. A code point already claimed
// by an earlier glyph keeps it.
void fileEntry(Font& font, std::size_t glyph, const std::vector<char32_t>& codePoints) {
    for (std::size_t i = 0; i < codePoints.size(); ++i)
        font.codePoints.emplace(codePoints[i], Filing{glyph, i == 0});
}

// Version 1: 16-bit code points per glyph; 0xFFFE starts a combining sequence, 0xFFFF ends the glyph.
Font readPsf1(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    Font font{name, {}, {}};
    const std::uint8_t mode = bytes.at(2);
    if (bytes.at(3) != 8) throw std::runtime_error(name + ": not an 8 x 8 font");
    const std::size_t count = (mode & 0x01) ? 512 : 256;
    readGlyphs(font, bytes, 4, count);
    if ((mode & 0x06) == 0) throw std::runtime_error(name + ": no Unicode table");
    std::size_t at = 4 + count * 8;
    for (std::size_t g = 0; g < count; ++g) {
        std::vector<char32_t> codePoints;
        bool inSequence = false;
        for (;;) {
            const std::uint32_t value = littleEndian(bytes, at, 2);
            at += 2;
            if (value == 0xFFFF) break;
            if (value == 0xFFFE) {
                inSequence = true;
            } else if (!inSequence) {
                codePoints.push_back(char32_t(value));
            }
        }
        fileEntry(font, g, codePoints);
    }
    return font;
}

// Version 2: UTF-8 code points per glyph; 0xFE starts a combining sequence, 0xFF ends the glyph.
Font readPsf2(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    Font font{name, {}, {}};
    const std::uint32_t headerSize = littleEndian(bytes, 8, 4);
    const std::uint32_t flags = littleEndian(bytes, 12, 4);
    const std::uint32_t count = littleEndian(bytes, 16, 4);
    const std::uint32_t glyphSize = littleEndian(bytes, 20, 4);
    const std::uint32_t height = littleEndian(bytes, 24, 4);
    const std::uint32_t width = littleEndian(bytes, 28, 4);
    if (width != 8 || height != 8 || glyphSize != 8) throw std::runtime_error(name + ": not an 8 x 8 font");
    readGlyphs(font, bytes, headerSize, count);
    if ((flags & 1) == 0) throw std::runtime_error(name + ": no Unicode table");
    std::size_t at = headerSize + std::size_t(count) * 8;
    for (std::size_t g = 0; g < count; ++g) {
        std::vector<char32_t> codePoints;
        bool inSequence = false;
        for (;;) {
            const std::uint8_t next = bytes.at(at);
            if (next == 0xFF) {
                ++at;
                break;
            }
            if (next == 0xFE) {
                ++at;
                inSequence = true;
                continue;
            }
            const char32_t codePoint =
                console::nextCharacter({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, at);
            if (!inSequence) codePoints.push_back(codePoint);
        }
        fileEntry(font, g, codePoints);
    }
    return font;
}

}  // namespace

Font readFont(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readFile(path);
    if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) return readPsf1(path, bytes);
    if (bytes.size() >= 32 && bytes[0] == 0x72 && bytes[1] == 0xB5 && bytes[2] == 0x4A && bytes[3] == 0x86)
        return readPsf2(path, bytes);
    throw std::runtime_error(path + ": not a PSF font");
}

}  // namespace psf
