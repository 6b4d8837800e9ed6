#include "frontends/browser/browser_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/key_script.h"

namespace console {
namespace {

struct DomCase {
    std::string domKey;
    std::optional<Key> expected;
};

void expectKeys(const std::vector<DomCase>& cases) {
    for (const auto& [domKey, expected] : cases) {
        const auto key = keyOfDomKey(domKey);
        ASSERT_EQ(key.has_value(), expected.has_value()) << "'" << domKey << "'";
        if (key) {
            EXPECT_EQ(keyName(*key), keyName(*expected)) << "'" << domKey << "'";
        }
    }
}

TEST(BrowserKeys, EditingKeysAreTheirCharacters) {
    expectKeys({
        {"Enter", Key::plain(13)},
        {"Backspace", Key::plain(8)},
        {"Escape", Key::plain(27)},
        {"Esc", Key::plain(27)},
        {"Tab", Key::plain(9)},
        {" ", Key::plain(32)},
        {"Spacebar", Key::plain(32)},
    });
}

TEST(BrowserKeys, PrintableCharactersAreThemselves) {
    expectKeys({
        {"1", Key::plain('1')},
        {"y", Key::plain('y')},
        {"Y", Key::plain('Y')},
        {"-", Key::plain('-')},
        {".", Key::plain('.')},
        {"<", Key::plain('<')},
        {"~", Key::plain('~')},
        {"F", Key::plain('F')},
    });
}

TEST(BrowserKeys, FunctionAndCursorKeysAreScanCodes) {
    expectKeys({
        {"F1", Key::extended(59)},
        {"F5", Key::extended(63)},
        {"F10", Key::extended(68)},
        {"F11", Key::extended(133)},
        {"F12", Key::extended(134)},
        {"ArrowUp", Key::extended(72)},
        {"Up", Key::extended(72)},
        {"ArrowDown", Key::extended(80)},
        {"ArrowLeft", Key::extended(75)},
        {"ArrowRight", Key::extended(77)},
        {"Home", Key::extended(71)},
        {"End", Key::extended(79)},
        {"PageUp", Key::extended(73)},
        {"PageDown", Key::extended(81)},
        {"Insert", Key::extended(82)},
        {"Delete", Key::extended(83)},
        {"Del", Key::extended(83)},
    });
}

TEST(BrowserKeys, KeysTheProgramsNeverSeeAreNothing) {
    expectKeys({
        {"", std::nullopt},
        {"Shift", std::nullopt},
        {"Control", std::nullopt},
        {"Alt", std::nullopt},
        {"Meta", std::nullopt},
        {"CapsLock", std::nullopt},
        {"Fn", std::nullopt},
        {"Dead", std::nullopt},
        {"Process", std::nullopt},
        {"Unidentified", std::nullopt},
    });
}

// A key pressed that no question takes is refused with a beep and recorded as <Unknown>.
TEST(BrowserKeys, EveryOtherKeyIsTheUnlistedOne) {
    expectKeys({
        {"\xc3\xa9", unlistedKey},          // é
        {"\xc3\x9f", unlistedKey},          // ß
        {"\xf0\x9f\x98\x80", unlistedKey},  // an emoji
        {"\x7f", unlistedKey},
        {"F13", unlistedKey},
        {"F0", unlistedKey},
        {"PrintScreen", unlistedKey},
        {"ContextMenu", unlistedKey},
        {"enter", unlistedKey},
    });
}

// The address holds at most what a key script file may: line ends count, though they type
// nothing, so that the longest scripts here type one key.
TEST(BrowserKeys, TheAddressKeysAreAKeyScriptOfTheLongestLengthAtMost) {
    struct LengthCase {
        std::size_t lineEnds;
        bool taken;
    };
    for (const auto& [lineEnds, taken] : std::vector<LengthCase>{{0, true},
                                                                 {longestKeyScript - 1, true},
                                                                 {longestKeyScript, false},
                                                                 {longestKeyScript + 5, false}}) {
        const std::string script = std::string(lineEnds, '\n') + "4";
        if (taken) {
            const std::vector<Key> keys = keysOfAddress(script);
            ASSERT_EQ(keys.size(), 1u) << script.size() << " bytes";
            EXPECT_EQ(keys[0], Key::plain('4'));
            continue;
        }
        try {
            keysOfAddress(script);
            ADD_FAILURE() << script.size() << " bytes were taken";
        } catch (const KeyScriptError& error) {
            EXPECT_STREQ(error.what(),
                         "key script: the address's ?keys= is longer than 1048576 bytes, the most a chain of "
                         "programs hands on");
        }
    }
}

TEST(BrowserKeys, TheAddressKeysAreReadAsAKeyScript) {
    EXPECT_EQ(keyScriptOf(keysOfAddress("2 <Enter>\t<lt>")), "2<Space><Enter><Tab><lt>");
    EXPECT_THROW(keysOfAddress("1<Nope>"), KeyScriptError);
}

}  // namespace
}  // namespace console
