// The animation of a session as the wrapper writes it: each key's frame held for the key
// delay or for the time a person took, and the file gone on with along a chain.
#include "wrappers/animation_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/key_script.h"
#include "session/handover.h"
#include "support/files.h"
#include "support/gif_frames.h"

namespace console {
namespace {

using Clock = std::chrono::steady_clock;

// A keyboard on which each key takes the test's time to arrive, on a clock of the test's own.
class TimedKeyboard : public FrontEnd {
public:
    explicit TimedKeyboard(Clock::time_point& now) : now_(now) {}
    // The key arrives so many milliseconds after it is asked for.
    void type(const std::string& key, int milliseconds) {
        typed_.push_back({parseKeyScript(key)[0], milliseconds});
    }

    void present(const Screen&) override {}
    std::optional<Key> waitForKey() override {
        if (typed_.empty()) return std::nullopt;
        const auto [key, milliseconds] = typed_.front();
        typed_.pop_front();
        now_ += std::chrono::milliseconds(milliseconds);
        return key;
    }
    void discardTypeAhead() override {}
    void beep() override {}
    void prepareHandover(const std::string&, Handover&) override {}
    std::string finish(const Screen&, EndReason) override { return {}; }

private:
    Clock::time_point& now_;
    std::deque<std::pair<Key, int>> typed_;
};

// The screens of these sessions: one mark on a blue screen, in the column given.
Screen screenOf(int16_t column) {
    Screen screen;
    screen.setBackground(1);
    screen.clear();
    screen.locate(10, column);
    screen.print("X");
    return screen;
}

// One key of a session: the screen shown before it, the key and the time it took to come.
struct Turn {
    int16_t markColumn;
    const char* key;
    int milliseconds;
};

class AnimationSession : public ::testing::Test {
protected:
    std::unique_ptr<AnimationRecorder> recorder(const std::vector<Turn>& turns,
                                                const AnimationSettings& settings, SessionFile start) {
        auto keyboard = std::make_unique<TimedKeyboard>(now);
        for (const Turn& turn : turns) keyboard->type(turn.key, turn.milliseconds);
        return std::make_unique<AnimationRecorder>(std::move(keyboard),
                                                   AnimationRecorder::openFile(path, start), settings, start,
                                                   [this] { return now; });
    }
    // Shows each turn's screen and takes its key.
    static void play(FrontEnd& frontEnd, const std::vector<Turn>& turns) {
        for (const Turn& turn : turns) {
            frontEnd.present(screenOf(turn.markColumn));
            ASSERT_TRUE(frontEnd.waitForKey().has_value());
        }
    }
    AnimationSettings settings(std::size_t scriptKeys, int keyDelay) {
        AnimationSettings made;
        made.path = path;
        made.scriptKeys = scriptKeys;
        made.keyDelayMilliseconds = keyDelay;
        return made;
    }
    std::vector<int> delays() const {
        std::vector<int> result;
        for (const auto& frame : testing_support::readGifFrames(path).frames)
            result.push_back(frame.delayCentiseconds);
        return result;
    }

    const std::string path = testing_support::tempPath("animation.gif");
    Clock::time_point now = Clock::now();
};

TEST_F(AnimationSession, AScriptsKeysStandForTheKeyDelayAndTypedKeysForTheTimeTheyTook) {
    // Two keys of a script, which come at once, then a person's: 0.7 s, a minute away, and a
    // refused key that leaves the screen as it was.
    const std::vector<Turn> turns = {{1, "1", 2},     {2, "2", 3},   {3, "3", 700},
                                     {4, "4", 60000}, {5, "x", 400}, {5, "5", 500}};
    auto animation = recorder(turns, settings(2, 250), SessionFile::Started);
    play(*animation, turns);
    EXPECT_EQ(animation->finish(screenOf(6), EndReason::Ended), "");
    EXPECT_EQ(delays(), (std::vector<int>{25, 25, 70, 1000, 90, 300}));
}

TEST_F(AnimationSession, AScriptsPauseHoldsItsScreenThatMuchLongerAndCountsAsTheScripts) {
    // The script: a key, a pause on the screen it answers, a key; then a person's key. The
    // pause is one of the script's three, so that the person's key still takes its own time.
    const std::vector<Turn> turns = {{1, "1", 0}, {2, "<Pause 2.5>", 0}, {2, "2", 0}, {3, "3", 700}};
    auto animation = recorder(turns, settings(3, 250), SessionFile::Started);
    play(*animation, turns);
    EXPECT_EQ(animation->finish(screenOf(4), EndReason::Ended), "");
    EXPECT_EQ(delays(), (std::vector<int>{25, 275, 70, 300}));
}

TEST_F(AnimationSession, AChainOfProgramsWritesTheFileOneProgramWouldHave) {
    // Three keys of a script and then a person's, the third key's screen the same as the
    // second's. The chain comes after one key, before any frame is done; after two, while a
    // screen stands that the next program shows on; or after four, among the person's keys.
    const std::vector<Turn> whole = {{1, "1", 0}, {2, "2", 0}, {2, "3", 0}, {4, "4", 1500}, {5, "5", 800}};
    auto alone = recorder(whole, settings(3, 250), SessionFile::Started);
    play(*alone, whole);
    alone->finish(screenOf(6), EndReason::Ended);
    alone.reset();
    const std::string oneProgram = testing_support::readFile(path);
    EXPECT_EQ(delays(), (std::vector<int>{25, 50, 150, 80, 300}));

    for (const std::size_t chainedAfter : {1, 2, 4}) {
        const std::vector<Turn> before(whole.begin(), whole.begin() + std::ptrdiff_t(chainedAfter));
        const std::vector<Turn> after(whole.begin() + std::ptrdiff_t(chainedAfter), whole.end());
        auto first = recorder(before, settings(3, 250), SessionFile::Started);
        play(*first, before);
        Handover handover;
        first->prepareHandover("NEXT", handover);
        first.reset();
        auto second = recorder(after, AnimationSettings::read(handover.carried), SessionFile::Continued);
        play(*second, after);
        second->finish(screenOf(6), EndReason::Ended);
        second.reset();
        EXPECT_EQ(testing_support::readFile(path), oneProgram) << "chained after " << chainedAfter << " keys";
    }
}

TEST_F(AnimationSession, ACarriedAnimationThatNoProgramCarriesIsRefused) {
    const std::string screenRuns = "b128000";
    const CarriedValues cases[] = {
        {{"animation", "a.gif"}, {"animation-key-delay", "fast"}},
        {{"animation", "a.gif"}, {"animation-key-delay", "60001"}},
        {{"animation", "a.gif"}, {"animation-script-keys", "-1"}},
        {{"animation", "a.gif"}, {"animation-script-keys", "99999999"}},
        {{"animation", "a.gif"}, {"animation-shown", "b127999"}, {"animation-shown-milliseconds", "0"}},
        {{"animation", "a.gif"}, {"animation-shown", screenRuns}},
        {{"animation", "a.gif"}, {"animation-shown", screenRuns}, {"animation-shown-milliseconds", "10001"}},
        {{"animation", "a.gif"}, {"animation-pictured", "z"}},
    };
    for (const CarriedValues& values : cases)
        EXPECT_THROW(AnimationSettings::read(values), HandoverError) << values.rbegin()->first;
    const AnimationSettings good = AnimationSettings::read(
        {{"animation", "a.gif"}, {"animation-shown", screenRuns}, {"animation-shown-milliseconds", "10000"}});
    EXPECT_EQ(good.shownMilliseconds, 10000);
    EXPECT_FALSE(AnimationSettings::read({}).path.has_value()) << "no animation without its file";
}

}  // namespace
}  // namespace console
