#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

// The first and last character of each length, with the bytes UTF-8 gives them.
struct Encoded {
    char32_t character;
    const char* bytes;
};
const Encoded lengthEdges[] = {
    {U'\u007F', "\x7F"},
    {U'\u0080', "\xC2\x80"},
    {U'\u07FF', "\xDF\xBF"},
    {U'\u0800', "\xE0\xA0\x80"},
    {U'\u263B', "\xE2\x98\xBB"},
    {U'\uFFFF', "\xEF\xBF\xBF"},
    {U'\U00010000', "\xF0\x90\x80\x80"},
    {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
};

TEST(Utf8, EachLengthStartsAndEndsAtItsBound) {
    EXPECT_EQ(utf8Text(U'\u0000'), std::string(1, '\0'));
    for (const auto& c : lengthEdges) {
        EXPECT_EQ(utf8Text(c.character), c.bytes) << std::hex << std::uint32_t(c.character);
        std::size_t at = 0;
        EXPECT_EQ(nextCharacter(c.bytes, at), c.character) << std::hex << std::uint32_t(c.character);
        EXPECT_EQ(at, std::string(c.bytes).size());
    }
}

TEST(Utf8, AStrayOrCutShortSequenceIsOneReplacementLeavingTheBreakingByte) {
    struct Case {
        std::string text;
        std::size_t after;  // where reading stops
    };
    const Case cases[] = {
        {"\x80"
         "A",
         1},  // a continuation byte alone
        {"\xE2\x98"
         "A",
         2},  // cut short before its last byte
        {"\xE2"
         "A",
         1},                  // cut short at once
        {"\xF0\x90\x80", 3},  // the text ends inside it
    };
    for (const auto& c : cases) {
        std::size_t at = 0;
        EXPECT_EQ(nextCharacter(c.text, at), replacementCharacter) << c.after;
        EXPECT_EQ(at, c.after);
    }
}

}  // namespace
}  // namespace console
