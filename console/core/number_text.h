// Numbers as the screen shows them and as a typed answer is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/single.h"

namespace console {

// A blank or "-", then at most 7 significant digits without a 0 before the point,
// in exponent form only where the fixed form would need more than 7 digits.
std::string numberText(Single value);
// The same form in at most width characters where it is in exponent form and longer: the
// mantissa rounded to the digits that fit beside the sign's place and the exponent, which a
// cut would lose, reading as another number. Other forms come as numberText gives them.
std::string numberTextWithin(Single value, std::size_t width);
// The same form for a 16-bit integer.
std::string integerText(int16_t value);
// The leading number of a text (sign, digits, one point; blanks skipped), 0 when there is
// none, in single precision; a magnitude beyond the range gives the largest Single.
Single textToNumber(std::string_view text);

}  // namespace console
