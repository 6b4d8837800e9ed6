#include "session/handover.h"

#include <gtest/gtest.h>

#include "wrappers/trace.h"

namespace console {
namespace {

Handover sampleHandover() {
    Screen screen;
    // A bright colour on a bright background needs all four bits of each.
    screen.setForeground(14);
    screen.setBackground(12);
    screen.print("*");
    screen.setForeground(1);
    screen.setBackground(7);
    screen.setBorder(4);
    screen.locate(23, 4);
    screen.print("SELECT \"THE\" TOPIC");
    screen.locate(25, 80);
    screen.print("Z");  // leaves the cursor past the end of the bottom row
    screen.setCursorVisibility(CursorVisibility::Hidden);
    Handover handover;
    handover.screen = screen.state();
    handover.state = {{"normalForeground", int16_t(1)},
                      {"displayKind", std::string("C")},
                      {"selectPromptShown", std::string()},
                      {"returnCount", int16_t(-32768)},
                      {"packageName", std::string("A B")}};
    handover.carried = {{"console", "headless"}, {"keys", "1 2<Enter>\n%"}, {"trace", "/tmp/with blank"}};
    return handover;
}

TEST(Handover, RoundTripKeepsEveryFieldTheScreenAndTheFrontEnd) {
    const Handover sent = sampleHandover();
    const Handover received = parseHandover(serializeHandover(sent));
    EXPECT_EQ(received.state, sent.state);
    EXPECT_EQ(received.carried, sent.carried);
    Screen restored;
    restored.restore(received.screen);
    Screen original;
    original.restore(sent.screen);
    for (int16_t row = 1; row <= textRows; ++row)
        for (int16_t column = 1; column <= textColumns; ++column)
            ASSERT_EQ(restored.cellAt(row, column), original.cellAt(row, column)) << row << "," << column;
    EXPECT_EQ(restored.cursorRow(), 25);
    EXPECT_EQ(restored.cursorColumn(), 1);
    EXPECT_EQ(restored.border(), 4);
    EXPECT_EQ(restored.cursorVisibility(), CursorVisibility::Hidden);
}

TEST(Handover, RoundTripKeepsGraphics) {
    Screen screen;
    screen.setGraphicsMode();
    screen.drawLine(0, 0, 639, 199);
    screen.locate(5, 5);
    screen.print("X");
    Handover sent;
    sent.screen = screen.state();
    Screen restored;
    restored.restore(parseHandover(serializeHandover(sent)).screen);
    EXPECT_EQ(restored.mode(), ScreenMode::Graphics);
    EXPECT_TRUE(restored.pixel(639, 199));
    EXPECT_TRUE(restored.pixel(320, 100));
    EXPECT_FALSE(restored.pixel(0, 199));
    EXPECT_EQ(restored.codeAt(5, 5), 'X');
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) return "";  // makes the case fail visibly: an empty text is refused
    return text.replace(at, from.size(), to);
}

TEST(Handover, MalformedOrTruncatedIsRefusedWithAReason) {
    const std::string good = serializeHandover(sampleHandover());
    struct Case {
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "not a hand-over"},
        {good.substr(0, good.size() / 2), "hand-over: "},
        {good.substr(0, good.size() - 4), "truncated"},
        {replaced(good, "HANDOVER 1", "HANDOVER 2"), "not a hand-over"},
        {replaced(good, "field int normalForeground 1", "field int normalForeground 99999"), "out of range"},
        {replaced(good, "field int normalForeground 1", "field int normalForeground x"), "not a number"},
        {replaced(good, "field text displayKind \"C\"", "field text displayKind \"C"), "not a quoted text"},
        {replaced(good, "field text displayKind \"C\"", "field text displayKind \"C\"\"\""), "bad text"},
        {replaced(good, "field int returnCount", "field real returnCount"), "unknown type"},
        {replaced(good, "screen colours 1 7 4", "screen colours 1 16 4"), "out of range"},
        {replaced(good, "screen cursor 25 81", "screen cursor 24 81"), "out of range"},
        {replaced(good, "screen cursor 25 81", "screen cursor 26 1"), "out of range"},
        {replaced(good, "screen mode text", "screen mode photo"), "unknown screen mode"},
        {replaced(good, "screen cells ", "screen cells 00"), "wrong length"},
        {replaced(good, "screen pixels 00", "screen pixels zz"), "not hexadecimal"},
        {replaced(good, "screen codes ", "screen kodes "), "unknown screen line"},
        {replaced(good, "END\n", "END\nmore\n"), "after its end"},
        {replaced(good, "field int normalForeground 1\n",
                  "field int normalForeground 1\nfield int normalForeground 1\n"),
         "twice"},
        {replaced(good, "frontend keys 1%202", "frontend keys 1%2"), "bad escape"},
        {replaced(good, "%0a%25\n", "%0a%2\n"), "a front-end value ends inside an escape"},
        {replaced(good, "frontend console headless\n", "frontend console headless\nfrontend console x\n"),
         "front-end value console twice"},
        {replaced(good, "frontend console headless", "frontend console"), "malformed front-end line"},
        {replaced(good, "screen mode text\n", "screen mode text\nscreen mode text\n"), "screen mode twice"},
        {replaced(good, "screen mode text\n", ""), "screen mode is missing"},
        {replaced(good, "screen cursor 25 81 hidden", "screen cursor 25 81 half"),
         "unknown cursor visibility"},
        {replaced(good, "screen colours 1 7 4", "screen colours 1 7"), "malformed colours"},
        {replaced(good, "END\n", "window 1\nEND\n"), "unknown line"},
        {replaced(good, "END\n", "frontend\nEND\n"), "malformed line"},
    };
    for (const auto& c : cases) {
        try {
            parseHandover(c.text);
            ADD_FAILURE() << "accepted a hand-over that should fail with: " << c.reason;
        } catch (const HandoverError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << "expected '" << c.reason << "', got '" << error.what() << "'";
        }
    }
}

// A state text and a name of exactly the longest length taken, and one longer; each
// character class taken at its ends and refused just past them.
TEST(Handover, TextsAndNamesAreTakenUpToTheirBoundsOfLengthAndCharacter) {
    struct Case {
        std::string name;
        std::string text;
        const char* reason;  // nothing when taken
    };
    const Case cases[] = {
        {"kind", std::string(255, 'C'), nullptr},
        {"kind", std::string(256, 'C'), "field kind holds a bad text"},
        {"kind", std::string(255, ' '), nullptr},
        {std::string(64, 'n'), "C", nullptr},
        {std::string(65, 'n'), "C", "malformed field"},
        // A text is printable ASCII but the double quote; a name letters, digits and hyphens.
        {"kind", " ~", nullptr},
        {"kind", "\x7F", "field kind holds a bad text"},
        {"kind", "\x1F", "field kind holds a bad text"},
        {"kind", "A\"B", "field kind holds a bad text"},
        {"az-AZ-09", "C", nullptr},
        {"a_b", "C", "malformed field"},
        {"a@b", "C", "malformed field"},  // before A
        {"a[b", "C", "malformed field"},  // after Z
        {"a`b", "C", "malformed field"},  // before a
        {"a{b", "C", "malformed field"},  // after z
        {"a/b", "C", "malformed field"},  // before 0
        {"a:b", "C", "malformed field"},  // after 9
    };
    for (const Case& c : cases) {
        Handover sent = sampleHandover();
        sent.state = {{c.name, c.text}};
        const std::string written = serializeHandover(sent);
        try {
            const Handover received = parseHandover(written);
            EXPECT_EQ(c.reason, nullptr) << c.name.size() << " " << c.text.size();
            EXPECT_EQ(received.state, sent.state) << c.name.size() << " " << c.text.size();
        } catch (const HandoverError& error) {
            ASSERT_NE(c.reason, nullptr) << error.what();
            EXPECT_EQ(std::string(error.what()), std::string("hand-over: ") + c.reason);
        }
    }
}

TEST(Handover, AnIntegerIsDigitsAfterAnOptionalMinusInSixCharactersAtMost) {
    const std::string good = serializeHandover(sampleHandover());
    struct Case {
        const char* written;
        int16_t value;        // when it is taken
        const char* refusal;  // otherwise
    };
    const Case cases[] = {
        {"-32768", -32768, nullptr},
        {"32767", 32767, nullptr},
        {"000001", 1, nullptr},
        {"-00001", -1, nullptr},
        {"0", 0, nullptr},
        {"-32769", 0, "out of range"},
        {"32768", 0, "out of range"},
        {"0000001", 0, "not a number"},
        {"-000001", 0, "not a number"},
        {"-", 0, "not a number"},
        {"+1", 0, "not a number"},
        {"1-", 0, "not a number"},
    };
    for (const Case& c : cases) {
        const std::string text = replaced(good, "field int normalForeground 1\n",
                                          "field int normalForeground " + std::string(c.written) + "\n");
        if (c.refusal == nullptr) {
            EXPECT_EQ(parseHandover(text).state.front().value, (std::variant<int16_t, std::string>(c.value)))
                << c.written;
            continue;
        }
        try {
            parseHandover(text);
            ADD_FAILURE() << "took " << c.written;
        } catch (const HandoverError& error) {
            EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos)
                << c.written << ": " << error.what();
        }
    }
}

TEST(StateRecordText, ListsFieldsInOrderWithTextsQuoted) {
    const StateRecord record{{"a", int16_t(-3)}, {"kind", std::string("C")}, {"empty", std::string()}};
    EXPECT_EQ(stateRecordText(record), "a=-3 kind=\"C\" empty=\"\"");
}

}  // namespace
}  // namespace console
