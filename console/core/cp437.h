// Code page 437 as Unicode, for every place that shows a cell outside the model.
#pragma once

#include <cstdint>
#include <string>

namespace console {

// Codes the screens give a meaning of their own: the entry field's cursor, and the
// box-drawing lines from 179 to 218 that frame the menus.
inline constexpr std::uint8_t fieldCursorCode = 2;
inline constexpr std::uint8_t firstBoxCode = 179;
inline constexpr std::uint8_t lastBoxCode = 218;
// The hard blank, a blank that is not the space character.
inline constexpr std::uint8_t hardBlankCode = 255;

// A cell printed with this code shows nothing of its own: never printed, a blank, or the
// hard blank.
constexpr bool blankCode(std::uint8_t code) { return code == 0 || code == ' ' || code == hardBlankCode; }

// The character a cell with this code shows; codes 0 and 32 both show as a blank.
char32_t unicodeOf(std::uint8_t code);
std::string utf8Of(std::uint8_t code);

}  // namespace console
