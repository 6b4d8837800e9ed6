#include "poly/column_lanes.h"

#include <cstring>

namespace poly {

namespace {

// The compiler's vectors: one instruction does an operation in all four lanes, each rounded
// to single precision as the scalar one is.
using Floats = float __attribute__((vector_size(16)));
using Words = std::uint32_t __attribute__((vector_size(16)));
using Masks = std::int32_t __attribute__((vector_size(16)));

constexpr std::uint32_t signBit = 0x80000000U;

// The lanes' results as Single would have them: a tiny one becomes 0 and one beyond the range
// is added to beyond. The ranges of Single::checked, on twice the bits: tiny is 1 to
// twiceSmallestNormalBits - 1, beyond is past twiceLargestSingleBits; each unsigned test is a
// signed one with the sign bit added, which the vector instructions have.
Floats checkedLanes(Floats result, Masks& beyond) {
    const Words bits = __builtin_bit_cast(Words, result);
    const Words twice = bits + bits;
    const Masks tiny =
        Masks(twice + (signBit - 1)) < std::int32_t(console::twiceSmallestNormalBits - 1 + signBit);
    beyond |= Masks(twice + signBit) > std::int32_t(console::twiceLargestSingleBits + signBit);
    return __builtin_bit_cast(Floats, __builtin_bit_cast(Masks, result) & ~tiny);
}

}  // namespace

LaneValues evaluateLanes(const std::array<console::Single, 100>& coefficients, int16_t degree,
                         const std::array<float, columnLanes>& points) {
    Floats x;
    std::memcpy(&x, points.data(), sizeof x);
    const float highest = coefficients[std::size_t(degree)].value();
    Floats value = {highest, highest, highest, highest};
    Masks beyond{};
    for (int i = degree - 1; i >= 0; --i) {
        value = checkedLanes(value * x, beyond);
        value = checkedLanes(value + coefficients[std::size_t(i)].value(), beyond);
    }
    LaneValues lanes;
    std::memcpy(lanes.value.data(), &value, sizeof value);
    for (int lane = 0; lane < columnLanes; ++lane) lanes.evaluateAlone[std::size_t(lane)] = beyond[lane] != 0;
    return lanes;
}

}  // namespace poly
