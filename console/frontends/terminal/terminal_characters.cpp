#include "frontends/terminal/terminal_characters.h"

#include <array>
#include <cctype>
#include <string>

#include "core/cp437.h"

namespace console {

namespace {

constexpr std::uint8_t fullBlockCode = 219;

// The nearest ASCII character of each code below the blank and from 127 on: letters lose
// their accents, arrows become the sign they point like, shades and blocks grow darker
// from '.' to '#'. The box lines stand in where the line-drawing set is used instead.
constexpr std::string_view asciiBelowBlank = " o *****#o#oodd*><|!PS-|^v><L-^v";
constexpr std::string_view asciiFrom127 =
    "^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--//!<>.:#"
    "++++++++++++++++++++++++++++++++++++++++"
    " ####aBGpEsutOOOd8oen=+><()/~o..vn2# ";
static_assert(asciiBelowBlank.size() == 32 && asciiFrom127.size() == 129);

// Code page 437 from 179 to 218. The double and the mixed lines have no pieces of their
// own in the line-drawing set, so each takes the single piece of its shape.
constexpr std::array<LinePiece, lastBoxCode - firstBoxCode + 1> boxPieces = {
    LinePiece::VerticalLine,      // 179 │
    LinePiece::RightTee,          // 180 ┤
    LinePiece::RightTee,          // 181 ╡
    LinePiece::RightTee,          // 182 ╢
    LinePiece::UpperRightCorner,  // 183 ╖
    LinePiece::UpperRightCorner,  // 184 ╕
    LinePiece::RightTee,          // 185 ╣
    LinePiece::VerticalLine,      // 186 ║
    LinePiece::UpperRightCorner,  // 187 ╗
    LinePiece::LowerRightCorner,  // 188 ╝
    LinePiece::LowerRightCorner,  // 189 ╜
    LinePiece::LowerRightCorner,  // 190 ╛
    LinePiece::UpperRightCorner,  // 191 ┐
    LinePiece::LowerLeftCorner,   // 192 └
    LinePiece::BottomTee,         // 193 ┴
    LinePiece::TopTee,            // 194 ┬
    LinePiece::LeftTee,           // 195 ├
    LinePiece::HorizontalLine,    // 196 ─
    LinePiece::Cross,             // 197 ┼
    LinePiece::LeftTee,           // 198 ╞
    LinePiece::LeftTee,           // 199 ╟
    LinePiece::LowerLeftCorner,   // 200 ╚
    LinePiece::UpperLeftCorner,   // 201 ╔
    LinePiece::BottomTee,         // 202 ╩
    LinePiece::TopTee,            // 203 ╦
    LinePiece::LeftTee,           // 204 ╠
    LinePiece::HorizontalLine,    // 205 ═
    LinePiece::Cross,             // 206 ╬
    LinePiece::BottomTee,         // 207 ╧
    LinePiece::BottomTee,         // 208 ╨
    LinePiece::TopTee,            // 209 ╤
    LinePiece::TopTee,            // 210 ╥
    LinePiece::LowerLeftCorner,   // 211 ╙
    LinePiece::LowerLeftCorner,   // 212 ╘
    LinePiece::UpperLeftCorner,   // 213 ╒
    LinePiece::UpperLeftCorner,   // 214 ╓
    LinePiece::Cross,             // 215 ╫
    LinePiece::Cross,             // 216 ╪
    LinePiece::LowerRightCorner,  // 217 ┘
    LinePiece::UpperLeftCorner,   // 218 ┌
};

// The codes whose characters Debian's console fonts Lat15 and Uni2 do not both have: the
// symbols below the blank but ‼ ¶ § ↑ ↓ → ← ▲ ▼ • ♦, ⌂ ⌐ ▓ ▄ ▌ ▐ ▀, most of the Greek and ⌠ ⌡ ∙ √.
constexpr std::uint8_t notInConsoleFonts[] = {
    1,   2,   3,   5,   6,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  22,  23,  28,  29,  127,
    169, 178, 220, 221, 222, 223, 224, 226, 228, 229, 231, 232, 233, 234, 235, 237, 238, 244, 245, 249, 251};

bool inConsoleFonts(std::uint8_t code) {
    for (const std::uint8_t missing : notInConsoleFonts)
        if (code == missing) return false;
    return true;
}

bool namesLinuxConsole(std::string_view terminalType) {
    const std::string_view linux = "linux";
    const std::string_view onLinux = ".linux";
    return terminalType == linux || terminalType.starts_with("linux-") ||
           (terminalType.size() > onLinux.size() && terminalType.ends_with(onLinux));
}

// What a terminal without the line-drawing set shows for a piece.
char32_t standInOf(LinePiece piece) {
    switch (piece) {
        case LinePiece::VerticalLine:
            return U'|';
        case LinePiece::HorizontalLine:
            return U'-';
        case LinePiece::None:
            return U' ';
        default:
            return U'+';
    }
}

}  // namespace

TerminalCharacterSet characterSetOf(std::string_view codeset, std::string_view terminalType) {
    std::string folded;
    for (const char c : codeset)
        if (c != '-' && c != '_') folded += char(std::tolower(static_cast<unsigned char>(c)));
    if (folded != "utf8") return TerminalCharacterSet::Ascii;
    return namesLinuxConsole(terminalType) ? TerminalCharacterSet::LinuxConsole : TerminalCharacterSet::Utf8;
}

TerminalGlyph glyphOfCode(std::uint8_t code, TerminalCharacterSet set) {
    if (set == TerminalCharacterSet::Utf8 ||
        (set == TerminalCharacterSet::LinuxConsole && inConsoleFonts(code)))
        return {unicodeOf(code)};
    // The field cursor in the field's own colours: in reverse video it would cost switching
    // the terminal's attributes on and off again at every key typed into the field.
    if (code == fieldCursorCode) return {U'_'};
    if (code == fullBlockCode) return {U' ', LinePiece::None, true};
    if (code >= firstBoxCode && code <= lastBoxCode) {
        const LinePiece piece = boxPieces[code - firstBoxCode];
        return {standInOf(piece), piece};
    }
    if (code < ' ') return {char32_t(asciiBelowBlank[code])};
    if (code < 127) return {char32_t(code)};
    return {char32_t(asciiFrom127[code - 127])};
}

}  // namespace console
