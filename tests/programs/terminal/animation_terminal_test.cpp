// The animation of a session typed by a person in a real terminal: a frame for each screen a
// key was waited for, as headless, each held as long as the person took, and the last one the
// screen the same keys leave headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_checks.h"
#include "core/key_script.h"
#include "support/homework_keys.h"
#include "tmux_pane.h"

namespace programs {
namespace {

using testing_support::readGifFrames;

TEST(AnimationInTheTerminal, TypedKeysMakeTheFramesTheirScriptMakesHeadless) {
    SKIP_WITHOUT_TMUX();
    // The README's Newton homework after a key the menu refuses, then out through the menu.
    const std::string keys = "x2" + testing_support::squareMinusTwo + testing_support::guessKeys("3") +
                             testing_support::spaces(3) + "EM4";
    const std::string headlessAnimation = testing_support::tempPath("headless.gif");
    const ProgramRun headless = runProgram("newton-unit", keys, "--animation='" + headlessAnimation + "'");
    ASSERT_EQ(headless.status, 0) << headless.errors;

    TmuxPane pane("newton-unit", "export LANG=C.UTF-8", 80, 25, "--record=typed.keys --animation=typed.gif");
    pane.start();
    // The program forgets keys typed before it is ready.
    ASSERT_TRUE(pane.showsSomewhere("SELECT THE TOPIC")) << pane.screen();
    // One key at a time, each once the program has taken the one before, as a person types.
    std::string typed;
    for (const console::Key key : console::parseKeyScript(keys)) {
        const std::string name = console::keyName(key);
        if (name == "<Enter>") {
            pane.press("Enter");
        } else if (name == "<Space>") {
            pane.press("Space");
        } else {
            pane.type(name);
        }
        typed += name;
        ASSERT_TRUE(eventually([&] {
            return console::keyScriptOf(console::parseKeyScript(pane.file("typed.keys"))) == typed;
        })) << "the program did not take "
            << name << " after " << typed;
    }
    ASSERT_TRUE(pane.ended());
    EXPECT_EQ(pane.file("status.txt"), "0\n") << pane.file("errors.txt");

    const auto animation = readGifFrames(pane.folder + "typed.gif");
    ASSERT_EQ(animation.error, "");
    EXPECT_TRUE(animation.loopsForever);
    EXPECT_EQ(animation.frames.size(), readGifFrames(headlessAnimation).frames.size());
    ASSERT_FALSE(animation.frames.empty());
    for (std::size_t i = 0; i + 1 < animation.frames.size(); ++i) {
        EXPECT_GE(animation.frames[i].delayCentiseconds, 0) << "frame " << i;
        EXPECT_LE(animation.frames[i].delayCentiseconds, 1000) << "frame " << i;
    }
    EXPECT_GE(animation.frames.back().delayCentiseconds, 300);
    EXPECT_LE(animation.frames.back().delayCentiseconds, 1000);
    EXPECT_EQ(lastFrameAgainstDump(animation, testing_support::readPng(headless.pngPath)), "");
}

}  // namespace
}  // namespace programs
