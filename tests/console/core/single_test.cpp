/*
 * Checks arithmetic on Single at the ends of its range, then the conversions to whole numbers and
 * to int16_t, and powers. Most tests walk a table of cases and run the computation inside
 * runGuarded, which arms the trap and returns false when a result leaves the range, or outside it,
 * where computing goes on at a saturated value; many do both. Results too small for a normal float
 * become zero and count as success. The trap is state that outlives a single operation, so some
 * tests also check that it is disarmed once the guards have ended.
 */
#include "core/single.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <iomanip>
#include <string>
#include <vector>

namespace console {
namespace {

// Written L in the names of the cases. Floats just below 2^127 are 2^103 apart, so L is 2^127 -
// 2^103, and half that spacing, 2^102, decides which way a result near the end rounds.
constexpr float largest = largestSingle;
// 2^126: the largest power of two in range, since the range ends just below 2^127.
const float twoTo126 = std::ldexp(1.0F, 126);

// The operation is kept as a function rather than a result, so that building the table computes
// nothing and a test can run it with or without a trap.
struct Operation {
    std::string name;
    std::function<Single()> compute;
    float unarmedResult;  // what computing goes on with when no trap is armed
};

// Each of these is out of range, so it is an error under a trap and saturates without one.
std::vector<Operation> overflowingOperations() {
    // Where a case has two operations, only the last leaves the range: 2^126 * (1 - 2^-24) is
    // still below 2^126, and it is the sum that overflows.
    return {
        {"L + L", [] { return Single(largest) + Single(largest); }, largest},
        {"-L + -L", [] { return Single(-largest) + Single(-largest); }, -largest},
        {"L - -L", [] { return Single(largest) - Single(-largest); }, largest},
        {"-L - L", [] { return Single(-largest) - Single(largest); }, -largest},
        // L + 2^103 is exactly 2^127, the first magnitude beyond the range.
        {"L + 2^103", [] { return Single(largest) + Single(std::ldexp(1.0F, 103)); }, largest},
        // 2^126 + (2^126 - 2^102) lies halfway between L and 2^127 and rounds to 2^127.
        {"2^126 + 2^126 * (1 - 2^-24)",
         [] { return Single(twoTo126) + Single(twoTo126) * Single(1.0F - std::ldexp(1.0F, -24)); }, largest},
        {"2^126 * 2", [] { return Single(twoTo126) * Single(2.0F); }, largest},
        {"-2^126 * 2", [] { return Single(-twoTo126) * Single(2.0F); }, -largest},
        {"L * -L", [] { return Single(largest) * Single(-largest); }, -largest},
        {"L / 0.5", [] { return Single(largest) / Single(0.5F); }, largest},
        {"1e20 / -1e-20", [] { return Single(1e20F) / Single(-1e-20F); }, -largest},
        // Division by zero takes the sign of the dividend, + for 0/0.
        {"1 / 0", [] { return Single(1.0F) / Single(0.0F); }, largest},
        {"-1 / 0", [] { return Single(-1.0F) / Single(0.0F); }, -largest},
        {"5 / -0", [] { return Single(5.0F) / Single(-0.0F); }, largest},
        {"-5 / -0", [] { return Single(-5.0F) / Single(-0.0F); }, -largest},
        {"0 / 0", [] { return Single(0.0F) / Single(0.0F); }, largest},
        {"-0 / 0", [] { return Single(-0.0F) / Single(0.0F); }, largest},
        {"1e-30 / 0", [] { return Single(1e-30F) / Single(0.0F); }, largest},
    };
}

TEST(SingleArithmetic, OutOfRangeIsAnErrorUnderATrap) {
    for (const auto& operation : overflowingOperations())
        EXPECT_FALSE(runGuarded([&] { operation.compute(); })) << operation.name;
}

TEST(SingleArithmetic, OutOfRangeSaturatesWithoutATrap) {
    // With a trap left armed, the operations below would throw instead of saturating, so the test
    // stops here.
    ASSERT_FALSE(trapArmed());
    for (const auto& operation : overflowingOperations())
        EXPECT_EQ(operation.compute().value(), operation.unarmedResult) << operation.name;
}

TEST(SingleArithmetic, ResultsAtTheEdgeOfTheRangeAreNoError) {
    struct Case {
        std::string name;
        std::function<Single()> compute;
        float expected;
    };
    // The sum with 1 - 2^-23 ends on L, while the same sum with 1 - 2^-24 is among the overflowing
    // operations: one step in the factor separates the two outcomes.
    const std::vector<Case> cases{
        // 1 is far below half a unit in the last place of L, so the sum rounds back to L.
        {"L + 1", [] { return Single(largest) + Single(1.0F); }, largest},
        {"L - 0", [] { return Single(largest) - Single(0.0F); }, largest},
        // 2^126 + (2^126 - 2^103) is exactly L.
        {"2^126 + 2^126 * (1 - 2^-23)",
         [] { return Single(twoTo126) + Single(twoTo126) * Single(1.0F - std::ldexp(1.0F, -23)); }, largest},
        {"-L * 1", [] { return Single(-largest) * Single(1.0F); }, -largest},
        {"L / 1", [] { return Single(largest) / Single(1.0F); }, largest},
        {"1 / 3", [] { return Single(1.0F) / Single(3.0F); }, 1.0F / 3.0F},
    };
    for (const auto& row : cases) {
        Single result;
        EXPECT_TRUE(runGuarded([&] { result = row.compute(); })) << row.name;
        EXPECT_EQ(result.value(), row.expected) << row.name;
    }
}

TEST(SingleArithmetic, TinyResultsBecomeZeroAndAreNeverAnError) {
    struct Case {
        std::string name;
        std::function<Single()> compute;
    };
    // In the last case -0.5 FLT_MIN is itself below the normal range. The expected 0 needs that
    // operand kept as it is, since taking it for zero would leave FLT_MIN.
    const std::vector<Case> cases{
        {"1e-30 * 1e-30", [] { return Single(1e-30F) * Single(1e-30F); }},
        {"-1e-30 * 1e-30", [] { return Single(-1e-30F) * Single(1e-30F); }},
        {"FLT_MIN / 2", [] { return Single(FLT_MIN) / Single(2.0F); }},
        {"1e-30 / 1e30", [] { return Single(1e-30F) / Single(1e30F); }},
        // Each operand is normal, the difference is half of FLT_MIN.
        {"1.5 FLT_MIN - FLT_MIN", [] { return Single(1.5F * FLT_MIN) - Single(FLT_MIN); }},
        {"FLT_MIN + -0.5 FLT_MIN", [] { return Single(FLT_MIN) + Single(-0.5F * FLT_MIN); }},
    };
    for (const auto& row : cases) {
        // Starts at 1, so that a 0 read afterwards must have been assigned by the guarded run.
        Single result = 1.0F;
        EXPECT_TRUE(runGuarded([&] { result = row.compute(); })) << row.name;
        // Comparing as floats takes -0 and 0 as equal, so the sign of the zero is not tested here.
        EXPECT_EQ(result.value(), 0.0F) << row.name;
        EXPECT_EQ(row.compute().value(), 0.0F) << row.name << " (no trap)";
    }
}

TEST(SingleArithmetic, SmallestNormalValueIsKept) {
    // FLT_MIN itself belongs to the kept range; only magnitudes below it become zero.
    EXPECT_EQ((Single(FLT_MIN) * Single(1.0F)).value(), FLT_MIN);
    EXPECT_EQ((Single(2.0F * FLT_MIN) / Single(2.0F)).value(), FLT_MIN);
}

TEST(SingleArithmetic, FirstOverflowEndsAGuardedComputation) {
    // Doubling from 1 reaches 2^126 after 126 steps; the 127th step is the first overflow.
    int completed = 0;
    // Both x and the count live outside the guarded function, so they keep what was reached when
    // the error ends it.
    Single x = 1.0F;
    bool finished = runGuarded([&] {
        for (int i = 0; i < 200; ++i) {
            // The error leaves this statement before the assignment, so x stays at 2^126 and the
            // count at 126.
            x = x * Single(2.0F);
            ++completed;
        }
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(completed, 126);
    EXPECT_EQ(x.value(), twoTo126);
    EXPECT_FALSE(trapArmed());
}

TEST(SingleArithmetic, WithoutATrapComputingGoesOnAtTheLargestValue) {
    int completed = 0;
    Single x = 1.0F;
    // Step 127 saturates at L, and the remaining steps compute L * 2, which saturates at L again.
    for (int i = 0; i < 200; ++i) {
        x = x * Single(2.0F);
        ++completed;
    }
    EXPECT_EQ(completed, 200);
    EXPECT_EQ(x.value(), largest);
    // And a saturated value is an ordinary value from then on.
    EXPECT_EQ((x / Single(largest)).value(), 1.0F);
}

// Guards must nest: if the end of any guard simply disarmed the trap, the check after the inner
// scope would fail.
TEST(TrapGuard, NestedGuardsKeepTheTrapArmedUntilTheLastEnds) {
    EXPECT_FALSE(trapArmed());
    {
        TrapGuard outer;
        EXPECT_TRUE(trapArmed());
        {
            TrapGuard inner;
            EXPECT_TRUE(trapArmed());
        }
        EXPECT_TRUE(trapArmed()) << "the inner guard ending must not disarm the outer one";
        // A TrapGuard arms the trap but does not catch: the ArithmeticError reaches the
        // surrounding code, whereas runGuarded turns it into a false result.
        EXPECT_THROW(Single(largest) * Single(2.0F), ArithmeticError);
    }
    EXPECT_FALSE(trapArmed());
    EXPECT_EQ((Single(largest) * Single(2.0F)).value(), largest);
}

TEST(TrapGuard, InnerGuardedErrorLeavesTheOuterComputationRunning) {
    // The flags start at the opposite of what is expected, so the run itself has to set them.
    bool innerFinished = true;
    bool reachedEnd = false;
    bool outerFinished = runGuarded([&] {
        // The division's error ends here as false. The outer function goes on with its own trap
        // still armed, and finishes.
        innerFinished = runGuarded([] { Single(1.0F) / Single(0.0F); });
        EXPECT_TRUE(trapArmed());
        reachedEnd = true;
    });
    EXPECT_FALSE(innerFinished);
    EXPECT_TRUE(reachedEnd);
    EXPECT_TRUE(outerFinished);
    EXPECT_FALSE(trapArmed());
}

TEST(CheckedSingle, RoundsToSingleAndChecksTheRange) {
    struct Case {
        double value;
        bool overflows;
        float expected;  // without a trap
    };
    // Computed in double, which holds 2^127 and the halfway points around it exactly. Doubles just
    // below 2^127 are 2^74 apart, so subtracting 2^80 in the cases is not lost to rounding.
    const double twoTo127 = std::ldexp(1.0, 127);
    // The range is judged after rounding to float, so a double slightly above L can still be
    // accepted. At the small end 1e-40 would fit a float as a subnormal, yet 0 is expected.
    const std::vector<Case> cases{
        {0.1, false, 0.1F},
        {-2.5, false, -2.5F},
        {1.70141173e38, false, largest},
        {1e39, true, largest},
        {-1e39, true, -largest},
        {1e300, true, largest},
        {twoTo127, true, largest},
        // Halfway between L (odd last bit) and 2^127: rounds to even, which is 2^127.
        {twoTo127 - std::ldexp(1.0, 102), true, largest},
        // Just below halfway: rounds down to L.
        {twoTo127 - std::ldexp(1.0, 102) - std::ldexp(1.0, 80), false, largest},
        {-twoTo127, true, -largest},
        {1e-40, false, 0.0F},
        {-1e-300, false, 0.0F},
        {double(FLT_MIN), false, FLT_MIN},
    };
    for (const auto& row : cases) {
        // The value is taken without a trap, where an overflow saturates; the next line runs the
        // same conversion under one to see whether it is an error.
        EXPECT_EQ(checkedSingle(row.value).value(), row.expected) << row.value;
        EXPECT_EQ(runGuarded([&] { checkedSingle(row.value); }), !row.overflows) << row.value;
    }
}

struct Unary {
    float input;
    float expected;
};

TEST(WholeNumbers, IntegerPartIsTheFloor) {
    // The negative fractions tell a floor from a truncation: -2.5 gives -3, not -2. 1e30 has no
    // fraction and exceeds a 64-bit integer, so it must come back unchanged.
    for (auto row : std::vector<Unary>{{2.5F, 2.0F},
                                       {-2.5F, -3.0F},
                                       {-3.0F, -3.0F},
                                       {-0.1F, -1.0F},
                                       {0.9F, 0.0F},
                                       {1e30F, 1e30F},
                                       {-1e30F, -1e30F}})
        EXPECT_EQ(integerPart(row.input).value(), row.expected) << row.input;
}

TEST(WholeNumbers, RoundToWholeTakesHalvesAwayFromZero) {
    // The negative halves rule out taking the floor of x + 0.5: for -2.5 that gives -2, while -3
    // is expected.
    for (auto row : std::vector<Unary>{{2.5F, 3.0F},
                                       {-2.5F, -3.0F},
                                       {0.5F, 1.0F},
                                       {-0.5F, -1.0F},
                                       {1.5F, 2.0F},
                                       {0.4999F, 0.0F},
                                       // The float just below 0.5, which 0.5 + x would round up.
                                       {0.49999997F, 0.0F},
                                       {-0.4999F, 0.0F},
                                       {2.4F, 2.0F},
                                       {-2.6F, -3.0F},
                                       {1e30F, 1e30F}})
        EXPECT_EQ(roundToWhole(row.input).value(), row.expected) << row.input;
}

TEST(WholeNumbers, AbsoluteValueAndSign) {
    for (auto row : std::vector<Unary>{{-2.5F, 2.5F}, {2.5F, 2.5F}, {0.0F, 0.0F}, {-largest, largest}})
        EXPECT_EQ(absoluteValue(row.input).value(), row.expected) << row.input;
    // No threshold applies to small values: 1e-30 still has the sign 1, and a zero of either sign
    // gives 0.
    for (auto row :
         std::vector<Unary>{{-2.5F, -1.0F}, {1e-30F, 1.0F}, {0.0F, 0.0F}, {-0.0F, 0.0F}, {largest, 1.0F}})
        EXPECT_EQ(signOf(row.input).value(), row.expected) << row.input;
}

// For an overflowing input, expected is the end of the int16_t range on the input's side.
struct ToInt16 {
    float input;
    bool overflows;
    int16_t expected;  // without a trap
};

// Runs one table against either conversion. The first call relies on no trap being armed, since an
// overflowing input would otherwise throw out of the loop.
void checkInt16(const std::vector<ToInt16>& cases, int16_t (*convert)(Single)) {
    for (const auto& row : cases) {
        EXPECT_EQ(convert(row.input), row.expected) << row.input;
        EXPECT_EQ(runGuarded([&] { convert(row.input); }), !row.overflows) << row.input;
    }
}

TEST(WholeNumbers, RoundToInt16TakesHalvesAwayFromZeroWithinRange) {
    // The range applies to the rounded value: 32767.4 becomes 32767 and fits, while 32767.5
    // becomes 32768 and is an error. At the lower end -32768.4 still fits and -32768.5 does not.
    checkInt16({{2.5F, false, 3},
                {-2.5F, false, -3},
                {0.4999F, false, 0},
                {-0.5F, false, -1},
                {32767.4F, false, 32767},
                {-32768.4F, false, -32768},
                {32767.5F, true, 32767},
                {-32768.5F, true, -32768},
                {32768.0F, true, 32767},
                {1e10F, true, 32767},
                {-1e10F, true, -32768},
                {largest, true, 32767}},
               roundToInt16);
}

TEST(WholeNumbers, IntegerPartToInt16IsTheFloorWithinRange) {
    // The floor is taken before the range is checked, so the limits differ from those of rounding:
    // 32767.9 becomes 32767 and fits, but -32768.5 becomes -32769 and is an error.
    checkInt16({{2.5F, false, 2},
                {-2.5F, false, -3},
                {32767.9F, false, 32767},
                {-32768.0F, false, -32768},
                {-32767.5F, false, -32768},
                {-32768.5F, true, -32768},
                {32768.0F, true, 32767},
                {-largest, true, -32768}},
               integerPartToInt16);
}

TEST(Power, WholeExponents) {
    struct Case {
        float base;
        int16_t exponent;
        float expected;
    };
    // An exponent of 0 gives 1 even for base 0. The exponent -32768 has no positive counterpart in
    // int16_t, so its magnitude needs a wider type; being even, it turns -1 into 1.
    const std::vector<Case> cases{
        {2.0F, 10, 1024.0F},
        {2.0F, -2, 0.25F},
        {5.0F, 0, 1.0F},
        {0.0F, 0, 1.0F},
        {-2.0F, 3, -8.0F},
        {-2.0F, -3, -0.125F},
        {0.0F, 5, 0.0F},
        {1.0F, 32767, 1.0F},
        {-1.0F, -32768, 1.0F},
        {2.0F, 126, twoTo126},
        // 2^-126 is FLT_MIN, still normal.
        {2.0F, -126, FLT_MIN},
        // Each product is rounded in turn: 1.1^5 so gives 1.61051011, where one rounding
        // of the exact power would give 1.61051023. A negative power is the reciprocal of
        // that product, rounded once more: .620921254.
        {1.1F, 5, 1.61051011F},
        {1.1F, -5, 0.620921254F},
    };
    for (const auto& row : cases) {
        Single result;
        EXPECT_TRUE(runGuarded([&] { result = power(row.base, row.exponent); }))
            << row.base << "^" << row.exponent;
        EXPECT_EQ(result.value(), row.expected)
            << row.base << "^" << row.exponent << " gave " << std::setprecision(9) << result.value();
    }
}

TEST(Power, OutOfRangeProductsAreErrors) {
    struct Case {
        float base;
        int16_t exponent;
        float unarmedResult;
    };
    // Without a trap 2^-127 goes on from the saturated product: 1 / L is below FLT_MIN, hence 0.
    // For 0^-1 the product is 0 and its reciprocal divides by zero. The odd exponent 39 keeps the
    // minus of -10.
    const std::vector<Case> cases{
        {2.0F, 127, largest},
        {10.0F, 39, largest},
        {-10.0F, 39, -largest},
        // The product 2^127 overflows before the reciprocal is taken.
        {2.0F, -127, 0.0F},
        // 0.5^127 is below FLT_MIN, so the product is 0 and its reciprocal divides by zero.
        {0.5F, -127, largest},
        {0.0F, -1, largest},
    };
    for (const auto& row : cases) {
        // One error anywhere in the computation is enough, even where the unarmed result, as for
        // 2^-127, is an ordinary 0.
        EXPECT_FALSE(runGuarded([&] { power(row.base, row.exponent); })) << row.base << "^" << row.exponent;
        EXPECT_EQ(power(row.base, row.exponent).value(), row.unarmedResult)
            << row.base << "^" << row.exponent;
    }
}

TEST(Power, TinyPowersAreZero) {
    // Starts at 1 so that the 0 must come from power. 0.5^127 is 2^-127, half of FLT_MIN; with a
    // positive exponent no reciprocal follows, so unlike 0.5^-127 nothing is divided by that zero.
    Single result = 1.0F;
    EXPECT_TRUE(runGuarded([&] { result = power(0.5F, 127); }));
    EXPECT_EQ(result.value(), 0.0F);
}

}  // namespace
}  // namespace console
