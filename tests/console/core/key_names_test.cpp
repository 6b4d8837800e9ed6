// Every key a front end can hand the program has a name that a key script reads back as that
// very key, so that a recording always plays again.
#include <gtest/gtest.h>

#include "core/key.h"
#include "core/key_script.h"

namespace console {
namespace {

TEST(KeyNamesReadBack, EveryKeyPlaysBackAsItself) {
    std::vector<Key> every;
    for (int code = 1; code < 256; ++code) every.push_back(Key::plain(std::uint8_t(code)));
    for (int scan = 1; scan < 256; ++scan) every.push_back(Key::extended(std::uint8_t(scan)));
    for (int centiseconds = 1; centiseconds <= longestPauseCentiseconds; ++centiseconds)
        every.push_back(Key::pause(std::uint16_t(centiseconds)));
    for (const Key& key : every) {
        const std::string name = keyName(key);
        std::vector<Key> read;
        try {
            read = parseKeyScript(name);
        } catch (const KeyScriptError& error) {
            ADD_FAILURE() << name << ": " << error.what();
            continue;
        }
        EXPECT_EQ(read, std::vector<Key>{key}) << name;
    }
}

TEST(KeyNamesReadBack, AKeyWithoutANameIsUnknown) {
    EXPECT_EQ(keyName(unlistedKey), "<Unknown>");
    EXPECT_EQ(parseKeyScript("1<Unknown>2"),
              (std::vector<Key>{Key::plain('1'), unlistedKey, Key::plain('2')}));
}

TEST(KeyNamesReadBack, NumberedNamesReadOnlyInTheFormTheyAreWritten) {
    struct Case {
        const char* script;
        std::vector<Key> keys;
    };
    // Code 130 is a small e with an acute accent in the code page; scan 84 is no key's.
    const Case read[] = {
        {"<code130>", {Key::plain(130)}},
        {"<code1><code255>", {Key::plain(1), Key::plain(255)}},
        {"<scan84><scan254>", {Key::extended(84), Key::extended(254)}},
    };
    for (const auto& c : read) EXPECT_EQ(parseKeyScript(c.script), c.keys) << c.script;
    // Keys with names of their own, leading zeros, no key at all, beyond a byte.
    for (const char* refused : {"<code13>", "<code65>", "<code32>", "<scan72>", "<scan255>", "<code0130>",
                                "<code0>", "<scan0>", "<code256>", "<code>", "<scan-1>", "<code1x>"})
        EXPECT_THROW(parseKeyScript(refused), KeyScriptError) << refused;
}

}  // namespace
}  // namespace console
