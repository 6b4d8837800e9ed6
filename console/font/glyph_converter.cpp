// Build tool: writes the C++ table of the 256 code page 437 glyphs, taken by Unicode code
// point from decompressed 8 x 8 PSF console fonts, tried in the order given, and drawn by
// us where the fonts have nothing right.
//
//   glyph_converter OUTPUT.cpp FONT.psf [FONT.psf ...]
//
// Only plain file I/O, so the same tool also runs under node for the browser build.
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/cp437.h"
#include "core/hex_digits.h"
#include "font/psf_font.h"

namespace {

using psf::Font;
using psf::Glyph;

// Look-alikes a font may carry a character under; one is taken only when its glyph is not
// already another code's, since fonts also use such code points for approximations (▶ as →).
const std::multimap<char32_t, char32_t> alternativeCodePoints = {
    {U'\u25BA', U'\u25B6'},  // ► as ▶
    {U'\u25C4', U'\u25C0'},  // ◄ as ◀
    {U'\u03A3', U'\u2211'},  // Σ as n-ary summation
    {U'\u03B5', U'\u2208'},  // ε as element of
    {U'\u03C6', U'\u2205'},  // φ as empty set
};

// The 8 x 8 console fonts file their Greek letters under the wrong code points (α shows ß,
// Γ shows ├, Ω shows ┘), so none of them is trusted.
bool misfiled(char32_t codePoint) {
    return (codePoint >= 0x0370 && codePoint <= 0x03FF) || codePoint == 0x2126;
}

// Drawn by us for the characters the fonts lack, in their style: strokes two pixels wide,
// the right column left empty.
const std::map<char32_t, Glyph> drawnGlyphs = {
    {U'\u20A7', {0xF8, 0xCC, 0xCC, 0xF8, 0xC4, 0xCE, 0xC4, 0xC6}},  // ₧
    {U'\u2310', {0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0x00, 0x00}},  // ⌐
    {U'\u03B1', {0x00, 0x00, 0x76, 0xDC, 0xC8, 0xDC, 0x76, 0x00}},  // α
    {U'\u0393', {0xFE, 0x62, 0x60, 0x60, 0x60, 0x60, 0xF0, 0x00}},  // Γ
    {U'\u03C0', {0x00, 0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}},  // π
    {U'\u03A3', {0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00}},  // Σ
    {U'\u03C3', {0x00, 0x00, 0x7E, 0xD8, 0xCC, 0xCC, 0x78, 0x00}},  // σ
    {U'\u03C4', {0x00, 0x00, 0x7E, 0xD8, 0x18, 0x18, 0x0C, 0x00}},  // τ
    {U'\u03A6', {0x18, 0x7E, 0xDB, 0xDB, 0xDB, 0x7E, 0x18, 0x00}},  // Φ
    {U'\u0398', {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}},  // Θ
    {U'\u03A9', {0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}},  // Ω
    {U'\u03B4', {0x3C, 0x60, 0x30, 0x7C, 0xCC, 0xCC, 0x78, 0x00}},  // δ
    {U'\u221E', {0x00, 0x00, 0x66, 0x99, 0x99, 0x66, 0x00, 0x00}},  // ∞
    {U'\u03C6', {0x00, 0x06, 0x7C, 0xCE, 0xD6, 0xE6, 0x7C, 0xC0}},  // φ
    {U'\u03B5', {0x00, 0x00, 0x3C, 0x60, 0x7C, 0x60, 0x3C, 0x00}},  // ε
    {U'\u2229', {0x00, 0x7C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0x00}},  // ∩
    {U'\u2261', {0x00, 0x7E, 0x00, 0x7E, 0x00, 0x7E, 0x00, 0x00}},  // ≡
};

struct Found {
    Glyph glyph;
    std::string source;
};

using Choice = std::optional<Found>;

// A glyph filed first under the character is drawn for it; later code points of an entry
// often borrow a cousin's glyph (═ as ─, ▲ as ↑).
Choice filedFirstUnder(const std::vector<Font>& fonts, char32_t codePoint) {
    if (misfiled(codePoint)) return std::nullopt;
    for (const Font& font : fonts) {
        const auto hit = font.codePoints.find(codePoint);
        if (hit != font.codePoints.end() && hit->second.first)
            return Found{font.glyphs.at(hit->second.glyph), font.name};
    }
    return std::nullopt;
}

bool alreadyShown(const std::array<Choice, 256>& chosen, const Glyph& glyph) {
    for (const Choice& choice : chosen)
        if (choice && choice->glyph == glyph) return true;
    return false;
}

Choice borrowed(const std::vector<Font>& fonts, char32_t codePoint, const std::array<Choice, 256>& chosen) {
    std::vector<char32_t> candidates{codePoint};
    const auto range = alternativeCodePoints.equal_range(codePoint);
    for (auto it = range.first; it != range.second; ++it) candidates.push_back(it->second);
    for (char32_t candidate : candidates) {
        if (misfiled(candidate)) continue;
        for (const Font& font : fonts) {
            const auto hit = font.codePoints.find(candidate);
            if (hit == font.codePoints.end()) continue;
            const Glyph& glyph = font.glyphs.at(hit->second.glyph);
            if (!alreadyShown(chosen, glyph)) return Found{glyph, font.name};
        }
    }
    return std::nullopt;
}

Choice drawn(char32_t codePoint) {
    const auto hit = drawnGlyphs.find(codePoint);
    if (hit == drawnGlyphs.end()) return std::nullopt;
    return Found{hit->second, "drawn"};
}

bool isBlank(char32_t codePoint) { return codePoint == U' ' || codePoint == U'\u00A0'; }

std::array<Choice, 256> chooseGlyphs(const std::vector<Font>& fonts) {
    std::array<Choice, 256> chosen;
    for (unsigned code = 0; code < 256; ++code) {
        const char32_t codePoint = console::unicodeOf(std::uint8_t(code));
        chosen[code] =
            isBlank(codePoint) ? Choice{Found{Glyph{}, "blank"}} : filedFirstUnder(fonts, codePoint);
    }
    // Borrowing only once every glyph filed first has its place, so none is borrowed twice.
    for (unsigned code = 0; code < 256; ++code)
        if (!chosen[code]) chosen[code] = borrowed(fonts, console::unicodeOf(std::uint8_t(code)), chosen);
    for (unsigned code = 0; code < 256; ++code)
        if (!chosen[code]) chosen[code] = drawn(console::unicodeOf(std::uint8_t(code)));
    return chosen;
}

std::string hex(unsigned value, int digits) {
    return console::hexText(value, digits, console::HexLetters::Capital);
}

std::string baseName(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

std::string tableSource(const std::vector<Font>& fonts) {
    const std::array<Choice, 256> chosen = chooseGlyphs(fonts);
    std::ostringstream out;
    out << "// Made by glyph_converter from the console fonts at build time.\n"
        << "#include \"core/glyphs.h\"\n\nnamespace console {\n\nnamespace {\n\n"
        << "constexpr std::array<Glyph, 256> glyphs = {{\n";
    std::ostringstream missing;
    for (unsigned code = 0; code < 256; ++code) {
        std::string codePoint = "U+";
        codePoint += hex(unsigned(console::unicodeOf(std::uint8_t(code))), 4);
        const Choice& choice = chosen[code];
        if (!choice) {
            missing << " " << code << " (" << codePoint << ")";
            continue;
        }
        out << "    {{";
        for (std::size_t row = 0; row < 8; ++row)
            out << (row ? ", " : "") << "0x" << hex(choice->glyph[row], 2);
        out << "}},  // " << code << " " << codePoint << " " << baseName(choice->source) << "\n";
    }
    if (!missing.str().empty()) throw std::runtime_error("no glyph for code" + missing.str());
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
        for (int i = 2; i < argc; ++i) fonts.push_back(psf::readFont(argv[i]));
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
