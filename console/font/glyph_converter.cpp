// Build tool: writes the C++ table of the 256 code page 437 glyphs, taken by Unicode code
// point from decompressed 8 x 8 PSF console fonts, tried in the order given.
//
//   glyph_converter OUTPUT.cpp FONT.psf [FONT.psf ...]
//
// Only plain file I/O, so the same tool also runs under node for the browser build.
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cp437.h"
#include "glyphs.h"

namespace {

using console::Glyph;

struct Font {
    std::string name;
    std::vector<Glyph> glyphs;
    std::map<char32_t, std::size_t> glyphOfCodePoint;
};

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

// A code point already claimed by an earlier glyph keeps it.
void mapCodePoint(Font& font, char32_t codePoint, std::size_t glyphIndex) {
    font.glyphOfCodePoint.emplace(codePoint, glyphIndex);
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
        bool inSequence = false;
        for (;;) {
            const std::uint32_t value = littleEndian(bytes, at, 2);
            at += 2;
            if (value == 0xFFFF) break;
            if (value == 0xFFFE) {
                inSequence = true;
            } else if (!inSequence) {
                mapCodePoint(font, char32_t(value), g);
            }
        }
    }
    return font;
}

char32_t decodeUtf8(const std::vector<std::uint8_t>& bytes, std::size_t& at) {
    const std::uint8_t lead = bytes.at(at++);
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t value = following == 3 ? lead & 0x07 : following == 2 ? lead & 0x0F : following == 1 ? lead & 0x1F : lead;
    for (; following > 0; --following) value = (value << 6) | (bytes.at(at++) & 0x3F);
    return value;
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
            const char32_t codePoint = decodeUtf8(bytes, at);
            if (!inSequence) mapCodePoint(font, codePoint, g);
        }
    }
    return font;
}

Font readFont(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readFile(path);
    if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) return readPsf1(path, bytes);
    if (bytes.size() >= 32 && bytes[0] == 0x72 && bytes[1] == 0xB5 && bytes[2] == 0x4A && bytes[3] == 0x86)
        return readPsf2(path, bytes);
    throw std::runtime_error(path + ": not a PSF font");
}

// Characters that fonts often carry under a neighbouring code point of the same look.
const std::multimap<char32_t, char32_t> alternativeCodePoints = {
    {U'\u25BA', U'\u25B6'},  // ► as ▶
    {U'\u25C4', U'\u25C0'},  // ◄ as ◀
    {U'\u00B5', U'\u03BC'},  // micro sign as Greek mu
    {U'\u03A9', U'\u2126'},  // Omega as ohm sign
    {U'\u00DF', U'\u03B2'},  // sharp s as Greek beta
    {U'\u03B5', U'\u2208'},  // epsilon as element of
    {U'\u03C6', U'\u03D5'},  // phi as phi symbol
    {U'\u2219', U'\u2022'},  // bullet operator as bullet
    {U'\u00A0', U' '},        // no-break space as space
};

// Drawn by hand for the characters the fonts lack.
const std::map<char32_t, Glyph> drawnGlyphs = {
    // Pointers as wide as the cell, like ▲ and ▼ turned sideways.
    {U'►', {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},
    {U'◄', {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},
    // Peseta: P with a short t beside its bowl.
    {U'₧', {0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC7}},
    // Reversed not sign.
    {U'⌐', {0x00, 0x00, 0x00, 0xFC, 0xC0, 0xC0, 0x00, 0x00}},
    {U'∞', {0x00, 0x00, 0x7E, 0xDB, 0xDB, 0x7E, 0x00, 0x00}},
    {U'∩', {0x00, 0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},
    {U'≡', {0x00, 0xFC, 0x00, 0xFC, 0x00, 0xFC, 0x00, 0x00}},
};

struct Found {
    Glyph glyph;
    std::string source;
};

std::optional<Found> lookUp(const std::vector<Font>& fonts, char32_t wanted) {
    std::vector<char32_t> candidates{wanted};
    const auto range = alternativeCodePoints.equal_range(wanted);
    for (auto it = range.first; it != range.second; ++it) candidates.push_back(it->second);
    // The exact code point in any font is better than a look-alike in the first one.
    for (char32_t candidate : candidates) {
        for (const Font& font : fonts) {
            const auto hit = font.glyphOfCodePoint.find(candidate);
            if (hit != font.glyphOfCodePoint.end()) return Found{font.glyphs.at(hit->second), font.name};
        }
    }
    const auto drawn = drawnGlyphs.find(wanted);
    if (drawn != drawnGlyphs.end()) return Found{drawn->second, "drawn"};
    return std::nullopt;
}

std::string hex(unsigned value, int digits) {
    static const char digitsOf[] = "0123456789ABCDEF";
    std::string text(std::size_t(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[std::size_t(i)] = digitsOf[value & 0xF];
    return text;
}

std::string baseName(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

std::string tableSource(const std::vector<Font>& fonts) {
    std::ostringstream out;
    out << "// Made by glyph_converter from the console fonts at build time.\n"
        << "#include \"glyphs.h\"\n\nnamespace console {\n\nnamespace {\n\n"
        << "constexpr std::array<Glyph, 256> glyphs = {{\n";
    bool complete = true;
    for (unsigned code = 0; code < 256; ++code) {
        const char32_t codePoint = console::unicodeOf(std::uint8_t(code));
        std::optional<Found> found;
        if (codePoint == U' ') {
            found = Found{Glyph{}, "blank"};
        } else {
            found = lookUp(fonts, codePoint);
        }
        if (!found) {
            std::cerr << "glyph_converter: no glyph for code " << code << " (U+" << hex(unsigned(codePoint), 4)
                      << ")\n";
            complete = false;
            continue;
        }
        out << "    {{";
        for (std::size_t row = 0; row < 8; ++row) out << (row ? ", " : "") << "0x" << hex(found->glyph[row], 2);
        out << "}},  // " << code << " U+" << hex(unsigned(codePoint), 4) << " " << baseName(found->source)
            << "\n";
    }
    if (!complete) throw std::runtime_error("some glyphs are missing");
    out << "}};\n\n}  // namespace\n\n"
        << "const Glyph& glyph(std::uint8_t code) { return glyphs[code]; }\n\n}  // namespace console\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: glyph_converter OUTPUT.cpp FONT.psf [FONT.psf ...]\n";
        return 2;
    }
    try {
        std::vector<Font> fonts;
        for (int i = 2; i < argc; ++i) fonts.push_back(readFont(argv[i]));
        const std::string source = tableSource(fonts);
        std::ofstream out(argv[1], std::ios::binary);
        out << source;
        if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "glyph_converter: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
