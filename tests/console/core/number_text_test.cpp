#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace console {
namespace {

struct Shown {
    float value;
    const char* text;
};

TEST(NumberText, SevenSignificantDigitsInTheShorterForm) {
    const std::vector<Shown> cases{
        {0.0F, " 0"},
        {-0.0F, " 0"},
        {0.5F, " .5"},
        {-0.5F, "-.5"},
        {0.001F, " .001"},
        {0.1F, " .1"},
        {0.0625F, " .0625"},
        {-0.0625F, "-.0625"},
        {2.5F, " 2.5"},
        {-2.0F, "-2"},
        {100.0F, " 100"},
        {123.456F, " 123.456"},
        {1.41421356F, " 1.414214"},
        {1234567.8F, " 1234568"},
        {1e6F, " 1000000"},
        {9999999.0F, " 9999999"},
        {123456.7F, " 123456.7"},
        // Seven digits after the point still fit; an eighth would not.
        {1e-7F, " .0000001"},
        {0.1234567F, " .1234567"},
        {1e-8F, " 1E-08"},
        {-1e-8F, "-1E-08"},
        {0.01234567F, " 1.234567E-02"},
        // 1/30 is 0.033333335 in single precision; the float below it is 0.033333331.
        {1.0F / 30.0F, " 3.333334E-02"},
        {0.033333331F, " 3.333333E-02"},
        {1.23456789e-5F, " 1.234568E-05"},
        // Eight digits before the point do not fit.
        {1e7F, " 1E+07"},
        {12345678.0F, " 1.234568E+07"},
        {-12345678.0F, "-1.234568E+07"},
        {1e38F, " 1E+38"},
    };
    for (const auto& row : cases) EXPECT_EQ(numberText(row.value), row.text) << row.text;
}

TEST(NumberText, RoundingCarriesIntoTheNextPowerOfTen) {
    // Each float lies just below the power of ten, within half a unit of the 7th digit.
    const std::vector<Shown> cases{
        {0.01F, " .01"},             // 0.0099999998
        {1e-6F, " .000001"},         // 9.99999997e-7
        {9.99999994e-9F, " 1E-08"},  // the float nearest 1e-8 from below
        {99999997952.0F, " 1E+11"},
        {99999999.0F, " 1E+08"},  // rounds to the float 100000000
    };
    for (const auto& row : cases) EXPECT_EQ(numberText(row.value), row.text) << row.text;
}

TEST(NumberText, EdgesOfTheRange) {
    const std::vector<Shown> cases{
        {largestSingle, " 1.701412E+38"},
        {-largestSingle, "-1.701412E+38"},
        {FLT_MIN, " 1.175494E-38"},
        {-FLT_MIN, "-1.175494E-38"},
    };
    for (const auto& row : cases) EXPECT_EQ(numberText(row.value), row.text) << row.text;
}

TEST(NumberTextWithin, AnExponentFormTooLongGivesUpMantissaDigitsAndKeepsItsExponent) {
    struct Case {
        float value;
        std::size_t width;
        const char* text;
    };
    const Case cases[] = {
        {0.01234567F, 8, " 1.2E-02"},
        {-0.01234567F, 8, "-1.2E-02"},
        {12345678.0F, 8, " 1.2E+07"},
        {12345678.0F, 7, " 1E+07"},  // no room for a second digit, so no point
        {12345678.0F, 6, " 1E+07"},
        {0.09876543F, 8, " 9.9E-02"},  // rounded, not cut
        {0.09987654F, 8, " 1E-01"},    // rounded into the next power of ten
        {12345678.0F, 10, " 1.235E+07"},
        {12345678.0F, 13, " 1.234568E+07"},  // fits: as it is
        {1e7F, 6, " 1E+07"},                 // fits: as it is
        {123.456F, 4, " 123.456"},           // not in exponent form: as it is
        {-0.1234567F, 8, "-.1234567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberTextWithin(c.value, c.width), c.text) << c.value << " in " << c.width;
}

TEST(IntegerText, SignOrBlankThenDigits) {
    struct Case {
        int16_t value;
        const char* text;
    };
    for (auto row : std::vector<Case>{
             {5, " 5"}, {-5, "-5"}, {0, " 0"}, {100, " 100"}, {32767, " 32767"}, {-32768, "-32768"}})
        EXPECT_EQ(integerText(row.value), row.text) << row.text;
}

struct Read {
    std::string text;
    float value;
};

TEST(TextToNumber, ReadsTheLeadingNumber) {
    const std::vector<Read> cases{
        {"5", 5.0F},    {"+5", 5.0F},      {"-5", -5.0F},    {" -5", -5.0F},        {"- 5", -5.0F},
        {"1 2", 12.0F}, {" 1 . 5 ", 1.5F}, {"1.5   ", 1.5F}, {"-.5", -0.5F},        {".5", 0.5F},
        {"3.", 3.0F},   {"007", 7.0F},     {"0.1", 0.1F},    {"123.456", 123.456F},
    };
    for (const auto& row : cases)
        EXPECT_EQ(textToNumber(row.text).value(), row.value) << '"' << row.text << '"';
}

TEST(TextToNumber, RoundsOnceStraightToSinglePrecision) {
    // Worked by hand: the floats around 1 are 1 + 2^-23 = 1.00000011920928955078125 and
    // 1 + 2^-22 = 1.0000002384185791015625, halfway between them 1.000000178813934326171875.
    // The text lies just below halfway, so the nearest float is 1 + 2^-23. Rounded first to
    // the nearest double, it would be halfway exactly, and the tie would go to 1 + 2^-22.
    const float onePlusOneUnit = 1.0F + 0x1p-23F;
    const std::vector<Read> cases{
        {"1.00000017881393432617187499", onePlusOneUnit},
        {"-1.00000017881393432617187499", -onePlusOneUnit},
        {" 1 .000 000 178 813 934 326 171 874 99", onePlusOneUnit},
        // Just above halfway the nearest float is the upper one.
        {"1.00000017881393432617187501", 1.0F + 0x1p-22F},
    };
    for (const auto& row : cases)
        EXPECT_EQ(textToNumber(row.text).value(), row.value) << '"' << row.text << '"';
}

TEST(TextToNumber, StopsAtTheFirstCharacterThatCannotContinue) {
    const std::vector<Read> cases{
        {"5-", 5.0F},  {"1.2.3", 1.2F}, {"12X3", 12.0F}, {"--5", 0.0F},
        {"+-5", 0.0F}, {"5+5", 5.0F},   {"1E5", 1.0F},   {"2,5", 2.0F},
    };
    for (const auto& row : cases)
        EXPECT_EQ(textToNumber(row.text).value(), row.value) << '"' << row.text << '"';
}

TEST(TextToNumber, NoNumberIsZero) {
    for (std::string text : {"", "  ", "-", ".", "-.", " + . ", "ABC", "X5"})
        EXPECT_EQ(textToNumber(text).value(), 0.0F) << '"' << text << '"';
}

TEST(TextToNumber, OutOfRangeSaturatesAndTinyIsZeroEvenUnderATrap) {
    const std::string beyond = "1" + std::string(39, '0');
    const std::vector<Read> cases{
        {beyond, largestSingle},
        {"-" + beyond, -largestSingle},
        {"170141173000000000000000000000000000000", largestSingle},
        // 1e-40 still has a subnormal float, 1e-46 none.
        {"." + std::string(39, '0') + "1", 0.0F},
        {"-." + std::string(39, '0') + "1", 0.0F},
        {"." + std::string(45, '0') + "1", 0.0F},
        // The smallest normal magnitude, 1.17549435E-38, is kept; the float just below it,
        // 1.17549421E-38, is too small for the range.
        {"." + std::string(37, '0') + "117549435", 0x1p-126F},
        {"-." + std::string(37, '0') + "117549435", -0x1p-126F},
        {"." + std::string(37, '0') + "117549421", 0.0F},
        // 1.701412E+38 typed out is the largest magnitude; 2^127 is beyond it and saturates.
        {"170141173319264429905852091742258462720", 0x1.fffffep126F},
        {"170141183460469231731687303715884105728", 0x1.fffffep126F},
    };
    for (const auto& row : cases) {
        Single read = 1.0F;
        EXPECT_TRUE(runGuarded([&] { read = textToNumber(row.text); })) << row.text;
        EXPECT_EQ(read.value(), row.value) << row.text;
    }
}

TEST(TextToNumber, VeryLongTexts) {
    const std::vector<Read> cases{
        {std::string(10000, '9'), largestSingle},
        {"-" + std::string(10000, '9'), -largestSingle},
        {"." + std::string(10000, '0') + "1", 0.0F},
        {std::string(10000, '0') + "5", 5.0F},
        {"1." + std::string(10000, '0'), 1.0F},
        {std::string(10000, ' ') + "7", 7.0F},
        {std::string(10000, '-'), 0.0F},
    };
    for (const auto& row : cases)
        EXPECT_EQ(textToNumber(row.text).value(), row.value) << row.text.substr(0, 12) << "...";
}

}  // namespace
}  // namespace console
