// Animations of whole sessions, headless: a frame for each screen a key was waited for, each
// held for the key delay, the last one the screen of the PNG dump; and one file along a chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_checks.h"
#include "program_runner.h"
#include "support/files.h"
#include "support/homework_keys.h"

namespace programs {
namespace {

using testing_support::GifFrames;
using testing_support::readGifFrames;
using testing_support::readPng;

std::vector<int> delaysOf(const GifFrames& animation) {
    std::vector<int> delays;
    for (const auto& frame : animation.frames) delays.push_back(frame.delayCentiseconds);
    return delays;
}

// The README's Newton homework: X^2 - 2 from the guess 3, three steps; after a key the menu
// refuses, so that its screen stands for two keys.
const std::string homeworkKeys =
    "x2" + testing_support::squareMinusTwo + testing_support::guessKeys("3") + testing_support::spaces(3);

TEST(AnimationRun, ANewtonHomeworkIsAFrameForEachKeyAndEndsOnTheDumpedScreen) {
    struct Case {
        std::string options;
        int keyCentiseconds;
    };
    const Case cases[] = {{"", 30}, {"--key-delay=500", 50}};
    for (const Case& c : cases) {
        const std::string path = testing_support::tempPath("homework.gif");
        const ProgramRun run =
            runProgram("newton-unit", homeworkKeys, "--animation='" + path + "' " + c.options);
        ASSERT_EQ(run.status, 0) << run.errors;
        const GifFrames animation = readGifFrames(path);
        ASSERT_EQ(animation.error, "") << c.options;
        EXPECT_EQ(animation.width, 1280);
        EXPECT_EQ(animation.height, 960);
        EXPECT_TRUE(animation.loopsForever);
        // Nineteen keys: the menu's screen stands for two, each of the others for one, and
        // the last screen, after the keys ran out, for three seconds.
        std::vector<int> expected(18, c.keyCentiseconds);
        expected.front() = 2 * c.keyCentiseconds;
        expected.push_back(300);
        EXPECT_EQ(delaysOf(animation), expected) << c.options;
        EXPECT_EQ(lastFrameAgainstDump(animation, readPng(run.pngPath)), "") << c.options;
        ASSERT_GE(animation.frames.size(), 3u);
        const auto& whole = animation.frames[0];
        EXPECT_EQ(whole.width * whole.height, 1280 * 960) << "the first frame is the whole picture";
        // The degree typed is one character in its field, and the cursor beside it.
        const auto& typed = animation.frames[2];
        EXPECT_LE(typed.width, 2 * 16) << c.options;
        EXPECT_LE(typed.height, 48) << c.options;
        for (const auto& frame : animation.frames)
            EXPECT_EQ(frame.disposal, 1) << "each lies over the one before";
        EXPECT_LT(testing_support::readFile(path).size(), 400u * 1024) << "a homework's animation is small";
    }
}

TEST(AnimationRun, ItsLastFrameIsThePictureThatF12SavesOfTheSameScreen) {
    const std::string animationPath = testing_support::tempPath("homework.gif");
    const std::string picturePath = testing_support::tempPath("homework-picture.png");
    const ProgramRun run =
        runProgram("newton-unit", homeworkKeys,
                   "--animation='" + animationPath + "' --dump-picture='" + picturePath + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const GifFrames animation = readGifFrames(animationPath);
    const testing_support::PngPicture picture = readPng(picturePath);
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 960);
    ASSERT_EQ(animation.lastPicture.size(), std::size_t(1280 * 960));
    int differing = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 1280; ++x) differing += animation.at(x, y) != picture.at(x, y);
    EXPECT_EQ(differing, 0) << "pixels of the last frame that are not the picture's";
}

TEST(AnimationRun, APauseHoldsItsFrameAndTheRecordingPlaysItAgain) {
    // The homework with a pause of 2.5 s on the question after the menu; the program itself
    // never sees it, and goes exactly as without it.
    const std::string paused = "x2<Pause 2.5>" + homeworkKeys.substr(2);
    const std::string animationPath = testing_support::tempPath("paused.gif");
    const std::string recordPath = testing_support::tempPath("paused.keys");
    const std::string transcriptPath = testing_support::tempPath("paused.txt");
    const ProgramRun run = runProgram("newton-unit", paused,
                                      "--animation='" + animationPath + "' --record='" + recordPath +
                                          "' --transcript='" + transcriptPath + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<int> expected(18, 30);
    expected[0] = 60;
    expected[1] = 250 + 30;
    expected.push_back(300);
    EXPECT_EQ(delaysOf(readGifFrames(animationPath)), expected);

    const std::string transcript = testing_support::readFile(transcriptPath);
    const ProgramRun without =
        runProgram("newton-unit", homeworkKeys, "--transcript='" + transcriptPath + "'");
    EXPECT_EQ(run.text, without.text);
    EXPECT_EQ(transcript, testing_support::readFile(transcriptPath)) << "a pause is nothing a person reads";
    std::string trace = run.trace;
    const auto pauseLine = trace.find("key <Pause 2.5>\n");
    ASSERT_NE(pauseLine, std::string::npos) << trace;
    EXPECT_EQ(trace.erase(pauseLine, 16), without.trace)
        << "the trace tells the pause, and nothing else differs";

    const std::string recording = testing_support::readFile(recordPath);
    EXPECT_EQ(recording.substr(0, 14), "x2<Pause 2.5>2") << recording;
    const std::string replayedPath = testing_support::tempPath("replayed.gif");
    const ProgramRun replayed = runProgram("newton-unit", recording, "--animation='" + replayedPath + "'");
    ASSERT_EQ(replayed.status, 0) << replayed.errors;
    EXPECT_EQ(testing_support::readFile(replayedPath), testing_support::readFile(animationPath))
        << "the recording plays the same animation, pause and all";
}

TEST(AnimationRun, AChainOfProgramsWritesOneAnimation) {
    // Into the Newton unit, back, into the bisection unit and out; each space is refused.
    const std::string path = testing_support::tempPath("tour.gif");
    const ProgramRun run = runProgram("tarvelin", "1 3 2 4", "--animation='" + path + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const GifFrames animation = readGifFrames(path);
    ASSERT_EQ(animation.error, "");
    // The package menu, the Newton unit's, the package menu again, the bisection unit's, and
    // its END OF EXECUTION.
    EXPECT_EQ(delaysOf(animation), (std::vector<int>{30, 60, 60, 60, 300}));
    EXPECT_EQ(lastFrameAgainstDump(animation, readPng(run.pngPath)), "");
}

}  // namespace
}  // namespace programs
