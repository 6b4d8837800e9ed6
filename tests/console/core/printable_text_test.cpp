// Outside text shown back in a message: only printable ASCII stands for itself.
#include "core/printable_text.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(PrintableText, EveryOtherByteAndTheBackslashAreShownAsEscapes) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"", ""},
        {" /tmp/a b~", " /tmp/a b~"},  // 32 and 126, the ends of what stands for itself
        {"a\\b", "a\\x5cb"},
        {"\\x41", "\\x5cx41"},  // not to be read as an escaped A
        {"\x1b]0;t\x07", "\\x1b]0;t\\x07"},
        {"\x1f\x7f", "\\x1f\\x7f"},
        {std::string(1, '\0'), "\\x00"},
        {"\x80\xff", "\\x80\\xff"},
        {"\n", "\\x0a"},
    };
    for (const Case& c : cases) EXPECT_EQ(printableText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace console
