// Single-precision reals with the range of the console: a result beyond 1.701412E+38
// or a division by zero is an arithmetic error, which a guarded stretch catches.
//
// The four operations are inline, since a graph is tens of thousands of them: each result
// is tested against the range by one comparison, and only a result outside it leaves the
// line for the routine that flushes, saturates or throws.
#pragma once

#include <cfloat>
#include <compare>
#include <cstdint>

namespace console {

// Thrown by arithmetic on Single while a trap is armed.
struct ArithmeticError {};

// The largest magnitude a Single holds; anything beyond it overflows.
constexpr float largestSingle = 1.70141173e38F;

// The bits of a float, by the builtin that std::bit_cast rests on, since the browser
// build's library has no std::bit_cast.
constexpr std::uint32_t floatBits(float value) { return __builtin_bit_cast(std::uint32_t, value); }

// Twice the bits of the magnitudes, so that the sign drops out: the normal floats from
// FLT_MIN to largestSingle are one run of them, from the first of these to the second.
constexpr std::uint32_t twiceSmallestNormalBits = floatBits(FLT_MIN) << 1;
constexpr std::uint32_t twiceLargestSingleBits = floatBits(largestSingle) << 1;

class Single {
public:
    constexpr Single() = default;
    constexpr Single(float value) : value_(value) {}  // NOLINT: plain numbers are Singles
    constexpr float value() const { return value_; }

    friend Single operator+(Single a, Single b) { return checked(a.value_ + b.value_); }
    friend Single operator-(Single a, Single b) { return checked(a.value_ - b.value_); }
    friend Single operator*(Single a, Single b) { return checked(a.value_ * b.value_); }
    friend Single operator/(Single a, Single b) {
        // Any zero divisor, signed or not, is an error; the dividend alone gives the sign.
        if (b.value_ == 0.0F) return divisionByZero(a.value_ < 0.0F);
        return checked(a.value_ / b.value_);
    }
    friend Single operator-(Single a) { return Single(-a.value_); }
    Single& operator+=(Single b) { return *this = *this + b; }
    Single& operator-=(Single b) { return *this = *this - b; }

    friend constexpr bool operator==(Single a, Single b) { return a.value_ == b.value_; }
    friend constexpr auto operator<=>(Single a, Single b) { return a.value_ <=> b.value_; }

    friend Single checkedSingle(double value);

private:
    // A float result brought into range: magnitudes below the smallest normal float become
    // 0, those beyond largestSingle (and NaN, which only comes from them) are an overflow.
    static Single checked(float result) {
        return isNormalInRange(result) ? Single(result) : outsideNormalRange(result);
    }
    // The unsigned difference from the run's first puts zero, the tiny ones, the overflows
    // and NaN all beyond the run's length.
    static bool isNormalInRange(float result) {
        return (floatBits(result) << 1) - twiceSmallestNormalBits <=
               twiceLargestSingleBits - twiceSmallestNormalBits;
    }
    // A result that passes the test is its own answer. The others (zero, which is kept as
    // it is, the tiny results and the overflows) are rare, so they are handled out of line.
    [[gnu::cold]] static Single outsideNormalRange(float result);
    [[gnu::cold]] static Single divisionByZero(bool negative);

    float value_ = 0.0F;
};

// A value brought into range: magnitudes below the smallest normal float become 0, those
// beyond the largest are an overflow.
Single checkedSingle(double value);

Single absoluteValue(Single a);
// -1, 0 or 1.
Single signOf(Single a);
// Largest whole number not above.
Single integerPart(Single a);
// Nearest whole number, halves away from zero.
Single roundToWhole(Single a);
// Whole-number power, as repeated products.
Single power(Single base, int16_t exponent);
// The 16-bit integer nearest to a (halves away from zero); beyond -32768..32767 it overflows.
int16_t roundToInt16(Single a);
// The integer part as a 16-bit integer; beyond -32768..32767 it overflows.
int16_t integerPartToInt16(Single a);

// While at least one TrapGuard lives, an arithmetic error throws ArithmeticError. Without
// one, an overflow gives the largest magnitude with the right sign and computing goes on.
class TrapGuard {
public:
    TrapGuard();
    ~TrapGuard();
    TrapGuard(const TrapGuard&) = delete;
    TrapGuard& operator=(const TrapGuard&) = delete;
};

bool trapArmed();

// Runs body with the trap armed; false when an arithmetic error ended it early.
template <class Body>
bool runGuarded(Body&& body) {
    try {
        TrapGuard armed;
        body();
        return true;
    } catch (const ArithmeticError&) {
        return false;
    }
}

}  // namespace console
