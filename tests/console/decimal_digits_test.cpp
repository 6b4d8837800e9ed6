// The one reading of whole numbers in decimal digits, which key names, the hand-over and the
// command line share.
#include "core/decimal_digits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace console {
namespace {

TEST(DecimalValue, DigitsAloneUpToTheLongestAreANumber) {
    struct Case {
        std::string_view text;
        std::size_t longest;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0", 1, 0},
        {"7", 3, 7},
        {"007", 3, 7},
        {"255", 3, 255},
        {"60000", 5, 60000},
        {"999999999", 9, 999999999},
        {"", 3, std::nullopt},
        {"1000", 3, std::nullopt},  // one digit too many
        {"-1", 3, std::nullopt},
        {"+1", 3, std::nullopt},
        {" 1", 3, std::nullopt},
        {"1 ", 3, std::nullopt},
        {"1a", 3, std::nullopt},
        {"/", 1, std::nullopt},  // the characters on either side of the digits
        {":", 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(decimalValue(c.text, c.longest), c.value) << "'" << c.text << "'";
}

}  // namespace
}  // namespace console
