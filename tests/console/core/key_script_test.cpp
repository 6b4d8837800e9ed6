/*
 * Checks how key script text becomes a list of keys and how keys become text again. Tables of
 * cases go through parseKeyScript and are compared as whole vectors, so an extra, missing or
 * reordered key fails. Faulty scripts have to throw KeyScriptError, whose message is searched or
 * compared for the reason and the place. The writing side, keyName and keyScriptOf, is held to
 * fixed strings and to reading back as the same keys.
 */
#include "core/key_script.h"

#include <gtest/gtest.h>

namespace console {
namespace {

// Only '<' opens a name, so a lone '>' is a key of its own while '<' has to be spelled <lt>. Line
// ends are skipped and give no key, but a tab character gives the same key as <Tab>.
TEST(KeyScript, TypesEveryCharacterAndNamedKeys) {
    struct Case {
        const char* script;
        std::vector<Key> keys;
    };
    const Case cases[] = {
        {"2<Enter>", {Key::plain('2'), keys::enter}},
        {"y<Space> ", {Key::plain('y'), keys::space, keys::space}},
        {"a\nb\r\nc", {Key::plain('a'), Key::plain('b'), Key::plain('c')}},
        {"<lt>>", {Key::plain('<'), Key::plain('>')}},
        {"<F1><F10><F11><F12>",
         {Key::extended(59), Key::extended(68), Key::extended(133), Key::extended(134)}},
        {"<Home><Up><PgUp><Left><Right><End><Down><PgDn><Ins><Del>",
         {Key::extended(71), Key::extended(72), Key::extended(73), Key::extended(75), Key::extended(77),
          Key::extended(79), Key::extended(80), Key::extended(81), Key::extended(82), Key::extended(83)}},
        {"<Esc><Backspace><Tab>\t", {Key::plain(27), Key::plain(8), Key::plain(9), Key::plain(9)}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseKeyScript(c.script), c.keys) << c.script;
}

TEST(KeyScript, FaultsNameTheirPosition) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"12<Entr>", "unknown key name <Entr> at line 1, column 3"},
        {"ab\ncd<Enter", "unclosed '<' at line 2, column 3"},
        {"<F1<F2>", "unclosed '<' at line 1, column 1"},
        {"x\n\n<>", "unknown key name <> at line 3, column 1"},
        {"\x01", "character code 1 is not a key, at line 1, column 1"},
        {"ok\xc3\xa9", "character code 195 is not a key, at line 1, column 3"},
        // DEL, just past the last printable character; ~ before it is a key.
        {"a~\x7f", "character code 127 is not a key, at line 1, column 3"},
    };
    for (const auto& c : cases) {
        try {
            parseKeyScript(c.script);
            ADD_FAILURE() << "accepted " << c.script;
        } catch (const KeyScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(KeyScript, WritingAndReadingGiveTheSameKeys) {
    const std::vector<Key> keys = parseKeyScript("1<Space><lt>><F12><Enter>aZ~<Tab><Del>");
    // The keys are compared, not the texts, since one key may have several spellings. The '<' key
    // has to come out as <lt>, or the second reading would take it for the start of a name.
    EXPECT_EQ(parseKeyScript(keyScriptOf(keys)), keys);
}

// --- Pauses ---

TEST(KeyScriptPause, HoldsTheScreenASecondOrTheSecondsItNames) {
    struct Case {
        const char* script;
        std::vector<Key> keys;
    };
    // Lengths are held in hundredths of a second: 2.5 gives 250, and 0.05 gives 5, not 50.
    const Case cases[] = {
        {"<Pause>", {Key::pause(100)}},
        {"1<Pause 2.5>2", {Key::plain('1'), Key::pause(250), Key::plain('2')}},
        {"<Pause 0.01><Pause 0.05><Pause 3.75>", {Key::pause(1), Key::pause(5), Key::pause(375)}},
        {"<Pause 10><Pause 2><Pause 02.50>", {Key::pause(1000), Key::pause(200), Key::pause(250)}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseKeyScript(c.script), c.keys) << c.script;
    EXPECT_EQ(Key::pause(250).pauseMilliseconds(), 2500);
    EXPECT_FALSE(Key::plain('1').isPause());
}

TEST(KeyScriptPause, AWrongLengthSaysWhatAPauseTakesAndWhere) {
    const std::string takes = " is not a length from 0.01 to 10 seconds with at most two decimals";
    for (const std::string name :
         {"Pause 0", "Pause 0.00", "Pause 10.01", "Pause 11", "Pause 2.555", "Pause x", "Pause -1",
          "Pause .5", "Pause 2.", "Pause ", "Pause  2", "Pause 1e1", "Pause 2,5", "Pause 2 s", "Pause 100"}) {
        try {
            parseKeyScript("12\n3<" + name + ">");
            ADD_FAILURE() << "accepted <" << name << ">";
        } catch (const KeyScriptError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "key script: the pause <" + name + "> at line 2, column 2" + takes);
        }
    }
    // Names that only begin like a pause are no pause at all.
    for (const std::string name : {"Pause2", "Pauses", "pause", "Pause\t2"}) {
        // A pause is the exact word alone or followed by a blank, so a tab or another letter leads
        // to the general error. The search ends at '<' because the message spells out an
        // unprintable byte such as the tab.
        try {
            parseKeyScript("<" + name + ">");
            ADD_FAILURE() << "accepted <" << name << ">";
        } catch (const KeyScriptError& error) {
            EXPECT_NE(std::string(error.what()).find("unknown key name <"), std::string::npos)
                << error.what();
        }
    }
}

TEST(KeyScriptPause, IsWrittenInItsShortestForm) {
    struct Case {
        std::uint16_t centiseconds;
        const char* name;
    };
    const Case cases[] = {{100, "<Pause>"},     {250, "<Pause 2.5>"}, {5, "<Pause 0.05>"},
                          {1000, "<Pause 10>"}, {200, "<Pause 2>"},   {375, "<Pause 3.75>"},
                          {110, "<Pause 1.1>"}};
    for (const Case& c : cases) EXPECT_EQ(keyName(Key::pause(c.centiseconds)), c.name);
    EXPECT_EQ(keyScriptOf(parseKeyScript("<Pause 1><Pause 2.50>")), "<Pause><Pause 2.5>");
}

TEST(KeyNames, AreTheScriptNames) {
    EXPECT_EQ(keyName(Key::plain('2')), "2");
    EXPECT_EQ(keyName(keys::enter), "<Enter>");
    EXPECT_EQ(keyName(keys::space), "<Space>");
    EXPECT_EQ(keyName(keys::functionKey(1)), "<F1>");
    EXPECT_EQ(keyName(Key::plain('<')), "<lt>");
}

}  // namespace
}  // namespace console

namespace console {
namespace {

TEST(KeyScript, AFaultyNameIsShownWithItsUnprintableBytesSpelledOut) {
    try {
        // The length is passed because the text holds a zero byte; from the pointer alone the
        // string would end after "<F".
        parseKeyScript(std::string("<F\0\x1b[2J>", 9));
        ADD_FAILURE() << "accepted";
    } catch (const KeyScriptError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "key script: unknown key name <F\\x00\\x1b[2J> at line 1, column 1");
    }
}

}  // namespace
}  // namespace console
