// The two ways the hand-over writes bytes into its text: a run of bytes as hexadecimal
// digits, and a front end's value as one word with escapes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/hex_bytes.h"
#include "core/percent_text.h"

namespace console {
namespace {

// Gives both codecs the same input, in which each byte's index is its value. The counter is an int
// because a std::uint8_t would wrap from 255 to 0 and the loop would never end.
std::vector<std::uint8_t> everyByte() {
    std::vector<std::uint8_t> bytes;
    for (int byte = 0; byte < 256; ++byte) bytes.push_back(std::uint8_t(byte));
    return bytes;
}

TEST(HexBytes, EveryByteIsTwoSmallLetterDigitsAndReadsBack) {
    std::string expected;
    for (int byte = 0; byte < 256; ++byte) {
        // Two digits and the terminating null that snprintf writes; with a smaller buffer the
        // second digit would be cut off.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        expected += digits;
    }
    EXPECT_EQ(hexOfBytes(everyByte()), expected);
    // The reader fills a buffer whose size is set beforehand, and that size tells it how long the
    // text must be: 256 bytes call for 512 digits.
    std::vector<std::uint8_t> read(256);
    EXPECT_EQ(bytesOfHex(expected, read), HexFault::None);
    EXPECT_EQ(read, everyByte());
}

TEST(HexBytes, ATextOfTheWrongLengthOrWithAnotherCharacterIsRefused) {
    struct Case {
        std::string text;
        // Size of the buffer to fill. The text must have exactly twice as many characters, so "7f"
        // fits a count of 1 but is WrongLength for 2.
        std::size_t count;
        HexFault fault;
    };
    // The slash and colon are the ASCII neighbours of 0 and 9, the backquote and g those of a and
    // f, so a range check that is off by one at either end fails here.
    const Case cases[] = {
        {"", 0, HexFault::None},
        {"7f80", 2, HexFault::None},
        {"7f8", 2, HexFault::WrongLength},
        {"7f800", 2, HexFault::WrongLength},
        {"7f", 2, HexFault::WrongLength},
        {"7F80", 2, HexFault::NotHexadecimal},  // capitals are not written, so not read
        {"7f8g", 2, HexFault::NotHexadecimal},
        {"g0", 1, HexFault::NotHexadecimal},
        {"/0", 1, HexFault::NotHexadecimal},
        {":0", 1, HexFault::NotHexadecimal},
        {"`0", 1, HexFault::NotHexadecimal},
        {" 0", 1, HexFault::NotHexadecimal},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(c.count);
        EXPECT_EQ(bytesOfHex(c.text, bytes), c.fault) << '"' << c.text << '"';
    }
}

TEST(PercentText, EveryByteButPrintableAsciiAndThePercentSignIsEscaped) {
    struct Case {
        std::string value;
        std::string encoded;
    };
    // An escape is exactly two digits long: in "1%202" the decoder takes %20 as the blank and
    // leaves the last 2 as itself.
    const Case cases[] = {
        {"", ""},
        {"1 2<Enter>", "1%202<Enter>"},
        {"!~", "!~"},  // 33 and 126, the ends of what stands for itself
        {"%", "%25"},
        {"\n\t", "%0a%09"},
        {std::string(1, '\0'), "%00"},
        {"\x7f\x80\xff", "%7f%80%ff"},
        {"/tmp/a b", "/tmp/a%20b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(percentEncoded(c.value), c.encoded) << c.encoded;
        const PercentDecoded back = percentDecoded(c.encoded);
        EXPECT_EQ(back.fault, PercentFault::None) << c.encoded;
        EXPECT_EQ(back.value, c.value) << c.encoded;
    }
    const std::vector<std::uint8_t> bytes = everyByte();
    // Built from a pair of iterators, which keeps the zero byte at the front; a C string would end
    // there.
    const std::string all(bytes.begin(), bytes.end());
    EXPECT_EQ(percentDecoded(percentEncoded(all)).value, all);
}

TEST(PercentText, AnEscapeCutShortOrNotOfTwoDigitsIsAFault) {
    struct Case {
        std::string text;
        PercentFault fault;
    };
    // A text that ends before an escape has its two digits is told apart from one with a wrong
    // character in their place. In "%41%" the first escape is whole and the second is cut short.
    // In "%%41" the second percent sign stands where a digit must, so a doubled sign is no way to
    // write one.
    const Case cases[] = {
        {"%", PercentFault::EndsInsideEscape},
        {"%4", PercentFault::EndsInsideEscape},
        {"ab%4", PercentFault::EndsInsideEscape},
        {"%41%", PercentFault::EndsInsideEscape},
        {"%41", PercentFault::None},
        {"%4g", PercentFault::BadEscape},
        {"%g4", PercentFault::BadEscape},
        {"%4A", PercentFault::BadEscape},
        {"%%41", PercentFault::BadEscape},
    };
    for (const Case& c : cases) EXPECT_EQ(percentDecoded(c.text).fault, c.fault) << '"' << c.text << '"';
}

}  // namespace
}  // namespace console
