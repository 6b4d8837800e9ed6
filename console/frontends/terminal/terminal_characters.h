// What the terminal is sent for a character of the code page: its own character where the
// locale's character set is UTF-8, and ASCII alone where it is anything else.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

enum class TerminalCharacterSet : std::uint8_t { Utf8, Ascii };

// From the codeset the locale names (nl_langinfo(CODESET)).
TerminalCharacterSet characterSetOfCodeset(std::string_view codeset);

// The pieces of the terminal's own line-drawing set, in which every frame line is single.
enum class LinePiece : std::uint8_t {
    None,
    VerticalLine,
    HorizontalLine,
    UpperLeftCorner,
    UpperRightCorner,
    LowerLeftCorner,
    LowerRightCorner,
    LeftTee,    // ├
    RightTee,   // ┤
    BottomTee,  // ┴
    TopTee,     // ┬
    Cross,
};

struct TerminalGlyph {
    char32_t character = U' ';
    // Drawn from the line-drawing set instead; character is then its ASCII stand-in.
    LinePiece line = LinePiece::None;
    // Foreground and background exchanged, as a solid block shows where ASCII has none.
    bool reverse = false;
    bool operator==(const TerminalGlyph&) const = default;
};

// A code of the code page as the terminal shows it: in UTF-8 the code page's character; in
// ASCII the frame and box lines from the line-drawing set, a solid block as a reverse-video
// blank, the field cursor as '_', and every other character the ASCII one nearest it.
TerminalGlyph glyphOfCode(std::uint8_t code, TerminalCharacterSet set);

}  // namespace console
