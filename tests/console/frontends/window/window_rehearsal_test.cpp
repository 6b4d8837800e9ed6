/*
 * Checks the scripts that rehearse a window session: text is parsed into a list of steps, each
 * either a key or an action on the window, and can be written out again.
 */
#include "frontends/window/window_rehearsal.h"

#include <gtest/gtest.h>

#include "core/key_script.h"

namespace console {
namespace {

TEST(WindowRehearsal, AScriptMixesKeysWithWindowSteps) {
    // F11 is an ordinary key step, extended 133, while Alt+Enter has a step type of its own.
    // Reading a step as the wrong type throws, which fails the test.
    const auto steps =
        parseRehearsalScript("1<Size=800x600><Enter><Place=-10,20>a<Alt+Enter><F11><Close><Quit>");
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(std::get<Key>(steps[0]), Key::plain('1'));
    EXPECT_EQ(std::get<rehearsal::Resize>(steps[1]).width, 800);
    EXPECT_EQ(std::get<rehearsal::Resize>(steps[1]).height, 600);
    EXPECT_EQ(std::get<Key>(steps[2]), Key::plain(13));
    EXPECT_EQ(std::get<rehearsal::Move>(steps[3]).x, -10);
    EXPECT_EQ(std::get<rehearsal::Move>(steps[3]).y, 20);
    EXPECT_EQ(std::get<Key>(steps[4]), Key::plain('a'));
    EXPECT_TRUE(std::holds_alternative<rehearsal::AltEnter>(steps[5]));
    EXPECT_EQ(std::get<Key>(steps[6]), Key::extended(133));
    EXPECT_TRUE(std::holds_alternative<rehearsal::CloseWindow>(steps[7]));
    EXPECT_TRUE(std::holds_alternative<rehearsal::Quit>(steps[8]));
    // What is left of a script travels on as text and comes back the same.
    EXPECT_EQ(rehearsalScriptOf(parseRehearsalScript(rehearsalScriptOf(steps))), rehearsalScriptOf(steps));
}

TEST(WindowRehearsal, BadStepsAreKeyScriptFaults) {
    // In turn: a missing height, a zero width, a wrong separator, an unknown name and a bracket
    // left open.
    for (const char* script : {"<Size=800>", "<Size=0x600>", "<Place=1;2>", "<Nope>", "12<Enter"})
        EXPECT_THROW(parseRehearsalScript(script), KeyScriptError) << script;
}

}  // namespace
}  // namespace console
