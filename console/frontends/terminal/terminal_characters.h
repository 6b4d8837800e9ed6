// What the terminal is sent for a character of the code page: its own character where the
// locale's character set is UTF-8, and ASCII alone where it is anything else. The Linux
// console in UTF-8 gets the characters its fonts have, and ASCII for the others.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

enum class TerminalCharacterSet : std::uint8_t {
    Utf8,
    // UTF-8 in the characters of the Linux console's fonts (Lat15, Uni2 and their kind),
    // which have no Braille, no ☻ and not all of the code page.
    LinuxConsole,
    Ascii,
};

// From the codeset the locale names (nl_langinfo(CODESET)) and the terminal type (TERM): the
// Linux console is "linux" and its variants ("linux-16color"), and screen's "screen.linux"
// on it.
TerminalCharacterSet characterSetOf(std::string_view codeset, std::string_view terminalType);
// Whether the bytes beyond ASCII are sent as UTF-8.
constexpr bool sendsUtf8(TerminalCharacterSet set) { return set != TerminalCharacterSet::Ascii; }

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
// blank, the field cursor as '_', and every other character the ASCII one nearest it; on
// the Linux console the code page's character where its fonts have it, else as in ASCII.
TerminalGlyph glyphOfCode(std::uint8_t code, TerminalCharacterSet set);

}  // namespace console
