// The one reading of whole numbers in decimal digits, which key names, the hand-over and the
// command line share, and the key delay read with it.
#include "core/decimal_digits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "session/start_failures.h"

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

TEST(KeyDelay, IsWholeMillisecondsFromNoneToOneMinute) {
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"0", 0},       {"300", 300}, {"00300", 300}, {"60000", 60000}, {"60001", {}}, {"99999", {}},
        {"000300", {}}, {"-1", {}},   {"", {}},       {"1e3", {}},      {"300 ", {}},
    };
    for (const auto& [text, delay] : cases) EXPECT_EQ(keyDelayOf(text), delay) << "'" << text << "'";
}

}  // namespace
}  // namespace console
