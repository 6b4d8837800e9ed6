// Reading the 8 x 8 PSF console fonts (versions 1 and 2) with their Unicode tables.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/glyphs.h"

namespace psf {

using console::Glyph;

struct Filing {
    std::size_t glyph;
    bool first;  // the first code point of the glyph's entry: the character it was drawn for
};

struct Font {
    std::string name;
    std::vector<Glyph> glyphs;
    std::map<char32_t, Filing> codePoints;
};

// Throws std::runtime_error for a file that is missing, not a PSF font, or not 8 x 8.
Font readFont(const std::string& path);

}  // namespace psf
