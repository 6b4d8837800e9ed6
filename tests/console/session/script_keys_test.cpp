// The keys of a key script along a chain: handed on as a place in one file that the programs
// inherit, so that a hand-over is as short for a long script as for a short one.
#include "session/script_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/key_script.h"
#include "core/screen.h"
#include "frontends/headless/headless_front_end.h"
#include "session/handover.h"

namespace console {
namespace {

std::vector<Key> repeated(const std::string& script, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += script;
    return parseKeyScript(text);
}

// The hand-over of a headless program that has typed `typed` keys of this script.
Handover handoverAfter(HeadlessFrontEnd& frontEnd, int typed) {
    for (int i = 0; i < typed; ++i) frontEnd.waitForKey();
    Handover handover{{}, Screen().state(), {}};
    frontEnd.prepareHandover("NEXT", handover);
    return handover;
}

TEST(ScriptKeys, AHandoverIsAsLongForALongScriptAsForAShortOne) {
    HeadlessSettings shortScript, longScript;
    shortScript.keys = repeated("1<Enter>", 5);
    longScript.keys = repeated("1<Enter>", 50000);
    HeadlessFrontEnd shortRun(std::move(shortScript)), longRun(std::move(longScript));
    const std::string shortText = serializeHandover(handoverAfter(shortRun, 3));
    const std::string longText = serializeHandover(handoverAfter(longRun, 3));
    EXPECT_EQ(longText.size(), shortText.size()) << longText;
    EXPECT_LT(longText.size(),
              std::size_t(100) + serializeHandover(Handover{{}, Screen().state(), {}}).size())
        << longText;
}

TEST(ScriptKeys, TheNextProgramsTypeTheKeysLeftInTheirOrder) {
    const std::vector<Key> script = repeated("1<Enter>2<F1><lt> <Pause 2.5>", 3000);
    HeadlessSettings first;
    first.keys = script;
    HeadlessFrontEnd firstProgram(std::move(first));
    const Handover firstHandover = handoverAfter(firstProgram, 7);
    // The second program takes some and hands on to a third, which takes the rest.
    HeadlessFrontEnd secondProgram(HeadlessSettings::read(firstHandover.carried));
    const Handover secondHandover = handoverAfter(secondProgram, 5000);
    EXPECT_EQ(secondHandover.carried.at("keys-file"), firstHandover.carried.at("keys-file"))
        << "the file stays the same along the chain";
    HeadlessFrontEnd thirdProgram(HeadlessSettings::read(secondHandover.carried));
    std::vector<Key> typed;
    while (const auto key = thirdProgram.waitForKey()) typed.push_back(*key);
    EXPECT_EQ(typed, std::vector<Key>(script.begin() + 7 + 5000, script.end()));
}

TEST(ScriptKeys, AHandedOverScriptIsStillTaken) {
    auto keys = ScriptKeys::read({{"keys", "1<Enter>"}}, "keys");
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(keys->rest(), parseKeyScript("1<Enter>"));
    EXPECT_FALSE(ScriptKeys::read({{"dump-text", "x"}}, "keys").has_value());
}

TEST(ScriptKeys, AFileThatCannotBeReadIsABadHandover) {
    const CarriedValues cases[] = {
        {{"keys-file", "999"}, {"keys-at", "0"}},  // not open
        {{"keys-file", "x"}, {"keys-at", "0"}},
        {{"keys-file", "0"}},  // no place
    };
    for (const auto& values : cases)
        EXPECT_THROW(ScriptKeys::read(values, "keys"), HandoverError) << values.at("keys-file");
}

}  // namespace
}  // namespace console
