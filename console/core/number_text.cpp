#include "core/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {

namespace {

constexpr int maxDigits = 7;

// The significant digits of a positive finite magnitude, rounded to maxDigits and without
// trailing zeros, and the position of the point: magnitude = 0.digits × 10^pointPosition.
struct Decimal {
    std::string digits;
    int pointPosition = 0;
};

Decimal decimalOf(float magnitude, int significantDigits = maxDigits) {
    // "d.dddddde±X": the precision asked for is the significant digits after the first.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, double(magnitude));
    Decimal decimal;
    decimal.digits += buffer[0];
    const char* rest = buffer[1] == '.' ? buffer + 2 : buffer + 1;
    while (*rest != 'e') decimal.digits += *rest++;
    decimal.pointPosition = std::atoi(rest + 1) + 1;
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

int fixedLength(const Decimal& decimal) {
    int count = int(decimal.digits.size());
    int point = decimal.pointPosition;
    if (point >= count) return point;
    if (point > 0) return count;
    return count - point;
}

std::string fixedText(const Decimal& decimal) {
    const std::string& digits = decimal.digits;
    int point = decimal.pointPosition;
    if (point >= int(digits.size())) return digits + std::string(std::size_t(point) - digits.size(), '0');
    if (point > 0) return digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
    return "." + std::string(std::size_t(-point), '0') + digits;
}

std::string exponentText(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    int exponent = decimal.pointPosition - 1;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + buffer;
}

// A typed answer is read outside any trap, rounded once, straight to single precision:
// out of range it saturates, tiny it is 0.
Single readSingle(const std::string& accepted) {
    const float rounded = std::strtof(accepted.c_str(), nullptr);
    const float magnitude = std::fabs(rounded);
    if (magnitude > largestSingle) return rounded < 0 ? -largestSingle : largestSingle;
    if (magnitude < FLT_MIN) return 0.0F;
    return rounded;
}

// A Single never holds these; the nearest it can show is the largest magnitude.
float shownMagnitude(float number) {
    if (std::isnan(number) || std::isinf(number)) return largestSingle;
    return std::fabs(number);
}

}  // namespace

std::string numberText(Single value) {
    const float number = value.value();
    std::string sign = number < 0.0F ? "-" : " ";
    if (number == 0.0F) return " 0";
    Decimal decimal = decimalOf(shownMagnitude(number));
    if (fixedLength(decimal) <= maxDigits) return sign + fixedText(decimal);
    return sign + exponentText(decimal);
}

std::string numberTextWithin(Single value, std::size_t width) {
    std::string text = numberText(value);
    if (text.size() <= width || text.find('E') == std::string::npos) return text;
    // The sign's place and "E±dd" stay; a single digit needs no point after it.
    constexpr std::size_t signAndExponent = 1 + 4;
    const std::size_t mantissaRoom = width > signAndExponent ? width - signAndExponent : 1;
    const int digits = mantissaRoom >= 3 ? int(mantissaRoom) - 1 : 1;
    const Decimal decimal = decimalOf(shownMagnitude(value.value()), digits);
    return text.substr(0, 1) + exponentText(decimal);
}

std::string integerText(int16_t value) {
    // Widened, so that -32768 has a magnitude.
    int number = value;
    return (number < 0 ? "-" : " ") + std::to_string(std::abs(number));
}

Single textToNumber(std::string_view text) {
    std::string accepted;
    bool anyDigit = false;
    bool anyPoint = false;
    for (char c : text) {
        if (c == ' ') continue;
        if ((c == '-' || c == '+') && accepted.empty()) {
            accepted += c;
        } else if (c >= '0' && c <= '9') {
            accepted += c;
            anyDigit = true;
        } else if (c == '.' && !anyPoint) {
            accepted += c;
            anyPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0.0F;
    return readSingle(accepted);
}

}  // namespace console
