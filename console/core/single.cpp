#include "core/single.h"

#include <cfloat>
#include <cmath>

namespace console {

namespace {

int trapDepth = 0;

// An out-of-range result: an error under a trap, else the largest magnitude so that
// computing can go on.
float overflowed(bool negative) {
    if (trapArmed()) throw ArithmeticError{};
    return negative ? -largestSingle : largestSingle;
}

// A whole number beyond the 16-bit range: an error under a trap, else the nearest end.
int16_t int16Overflow(bool negative) {
    if (trapArmed()) throw ArithmeticError{};
    return negative ? INT16_MIN : INT16_MAX;
}

// whole is already a whole number (or NaN, from a value that was out of range anyway).
int16_t checkedInt16(float whole) {
    if (std::isnan(whole) || whole > float(INT16_MAX)) return int16Overflow(false);
    if (whole < float(INT16_MIN)) return int16Overflow(true);
    return int16_t(whole);
}

}  // namespace

Single Single::outsideNormalRange(float result) {
    if (std::isnan(result)) return overflowed(false);
    const float magnitude = std::fabs(result);
    if (magnitude > largestSingle) return overflowed(std::signbit(result));
    if (magnitude != 0.0F && magnitude < FLT_MIN) return 0.0F;
    return result;
}

Single Single::divisionByZero(bool negative) { return overflowed(negative); }

Single checkedSingle(double value) {
    // Narrowing a double beyond the float range is undefined, so the range comes first.
    if (std::isnan(value)) return overflowed(false);
    if (std::fabs(value) > double(FLT_MAX)) return overflowed(value < 0.0);
    return Single::checked(float(value));
}

Single absoluteValue(Single a) { return std::fabs(a.value()); }

Single signOf(Single a) {
    if (a.value() > 0.0F) return 1.0F;
    if (a.value() < 0.0F) return -1.0F;
    return 0.0F;
}

Single integerPart(Single a) { return std::floor(a.value()); }

// std::round takes halves away from zero and, unlike floor(x + 0.5), does not round
// the float just below 0.5 up.
Single roundToWhole(Single a) { return std::round(a.value()); }

Single power(Single base, int16_t exponent) {
    // Widened, so that -32768 has a positive count.
    int count = exponent < 0 ? -int(exponent) : int(exponent);
    Single product = 1.0F;
    for (int i = 0; i < count; ++i) product = product * base;
    return exponent < 0 ? Single(1.0F) / product : product;
}

int16_t roundToInt16(Single a) { return checkedInt16(std::round(a.value())); }

int16_t integerPartToInt16(Single a) { return checkedInt16(std::floor(a.value())); }

TrapGuard::TrapGuard() { ++trapDepth; }
TrapGuard::~TrapGuard() { --trapDepth; }

bool trapArmed() { return trapDepth > 0; }

}  // namespace console
