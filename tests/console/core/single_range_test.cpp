// The ends of the range of Single, met by results of either sign: every result is tested
// against the range in one comparison on its magnitude, so each end is checked from
// both sides and with both signs, and so are the results that are not numbers at all.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/single.h"

namespace console {
namespace {

constexpr float largest = largestSingle;
const float twoTo126 = std::ldexp(1.0F, 126);
const float infinity = std::numeric_limits<float>::infinity();

std::uint32_t bitsOf(Single value) { return std::bit_cast<std::uint32_t>(value.value()); }

struct RangeCase {
    std::string name;
    std::function<Single()> compute;
    bool overflows;
    float unarmedResult;  // compared bit for bit, so that the sign of a zero counts
};

std::vector<RangeCase> rangeCases() {
    // 0.5 - 2^-24 and 2 - 2^-23 are floats, and their products below are exact.
    const float justBelowHalf = 0.5F - std::ldexp(1.0F, -24);
    const float justBelowTwo = 2.0F - std::ldexp(1.0F, -23);
    return {
        // 2^-125 (0.5 - 2^-24) is 2^-126 - 2^-149, the largest magnitude below FLT_MIN.
        {"2 FLT_MIN * (0.5 - 2^-24)", [=] { return Single(2.0F * FLT_MIN) * Single(justBelowHalf); }, false,
         0.0F},
        // A tiny result becomes a zero without a sign.
        {"-2 FLT_MIN * (0.5 - 2^-24)", [=] { return Single(-2.0F * FLT_MIN) * Single(justBelowHalf); }, false,
         0.0F},
        {"-2 FLT_MIN * 0.5", [] { return Single(-2.0F * FLT_MIN) * Single(0.5F); }, false, -FLT_MIN},
        {"-FLT_MIN - 0", [] { return Single(-FLT_MIN) - Single(0.0F); }, false, -FLT_MIN},
        // -2^126 (2 - 2^-23) is exactly -L.
        {"-2^126 * (2 - 2^-23)", [=] { return Single(-twoTo126) * Single(justBelowTwo); }, false, -largest},
        {"-L - 2^103", [] { return Single(-largest) - Single(std::ldexp(1.0F, 103)); }, true, -largest},
        // A zero result is no error and keeps its sign.
        {"5 - 5", [] { return Single(5.0F) - Single(5.0F); }, false, 0.0F},
        {"-1 * 0", [] { return Single(-1.0F) * Single(0.0F); }, false, -0.0F},
        {"-0 + -0", [] { return Single(-0.0F) + Single(-0.0F); }, false, -0.0F},
        // Not a number, whatever its sign, is an overflow that goes on at +L.
        {"inf - inf", [=] { return Single(infinity) - Single(infinity); }, true, largest},
        {"-inf + inf", [=] { return Single(-infinity) + Single(infinity); }, true, largest},
        {"0 * inf", [=] { return Single(0.0F) * Single(infinity); }, true, largest},
        {"-inf * 1", [=] { return Single(-infinity) * Single(1.0F); }, true, -largest},
    };
}

TEST(SingleRange, EachEndFromBothSidesWithEitherSign) {
    for (const auto& row : rangeCases()) {
        EXPECT_EQ(runGuarded([&] { row.compute(); }), !row.overflows) << row.name;
        EXPECT_EQ(bitsOf(row.compute()), bitsOf(row.unarmedResult))
            << row.name << ": " << row.compute().value() << " instead of " << row.unarmedResult;
    }
}

TEST(SingleRange, AQuotientIsCheckedAsTheOtherResultsAre) {
    Single quotient = 1.0F;
    EXPECT_TRUE(runGuarded([&] { quotient = Single(-FLT_MIN) / Single(2.0F); }));
    EXPECT_EQ(bitsOf(quotient), bitsOf(0.0F)) << "a tiny quotient becomes a zero without a sign";
    EXPECT_FALSE(runGuarded([] { Single(-largest) / Single(0.5F); }));
    EXPECT_EQ((Single(-largest) / Single(0.5F)).value(), -largest);
}

}  // namespace
}  // namespace console
