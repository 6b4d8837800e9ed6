// Playing a key script before the keyboard takes over, and recording the keys as they come.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "core/key_script.h"
#include "start/command_line.h"
#include "support/files.h"
#include "wrappers/key_recorder.h"
#include "wrappers/key_replay.h"

namespace console {
namespace {

using testing_support::readFile;

// A keyboard typed by the test, which notes what was asked of it.
class TypingFrontEnd : public FrontEnd {
public:
    explicit TypingFrontEnd(const std::string& typed) { type(typed); }
    void type(const std::string& typed) {
        for (const Key& key : parseKeyScript(typed)) typed_.push_back(key);
    }
    void present(const Screen&) override {}
    std::optional<Key> waitForKey() override {
        ++waits;
        if (typed_.empty()) return std::nullopt;
        const Key key = typed_.front();
        typed_.pop_front();
        return key;
    }
    void discardTypeAhead() override {
        ++discards;
        typed_.clear();
    }
    void beep() override {}
    bool screenHidden() override { return hidden(); }
    void prepareHandover(const std::string&, Handover& handover) override {
        handover.carried["console"] = "typing";
    }
    std::string finish(const Screen&, EndReason) override { return {}; }

    int waits = 0;
    int discards = 0;
    std::function<bool()> hidden = [] { return false; };

private:
    std::deque<Key> typed_;
};

using testing_support::tempPath;

// A clock that only counts: the replay's pauses pass at once, and the test reads their length.
class CountingClock : public ReplayClock {
public:
    void sleepFor(std::chrono::milliseconds duration) override { now += duration.count(); }
    long long now = 0;
};

// The clock's reading as each of the keys is handed out.
std::vector<long long> timesOfKeys(FrontEnd& frontEnd, const CountingClock& clock, int count) {
    std::vector<long long> times;
    for (int i = 0; i < count; ++i)
        if (frontEnd.waitForKey()) times.push_back(clock.now);
    return times;
}

std::string keysOf(FrontEnd& frontEnd, int count) {
    std::vector<Key> keys;
    for (int i = 0; i < count; ++i)
        if (const auto key = frontEnd.waitForKey()) keys.push_back(*key);
    return keyScriptOf(keys);
}

// --- Replay ---

TEST(KeyReplay, PlaysTheScriptThenTheKeyboardTakesOver) {
    auto typing = std::make_unique<TypingFrontEnd>("");
    TypingFrontEnd& keyboard = *typing;
    KeyReplay replay(std::move(typing), {parseKeyScript("1<Enter>"), 0});
    EXPECT_EQ(keysOf(replay, 2), "1<Enter>");
    EXPECT_EQ(keyboard.waits, 0) << "the keyboard is not read while the script plays";
    keyboard.type("xy");
    EXPECT_EQ(keysOf(replay, 1), "x");
    EXPECT_EQ(keyboard.waits, 1);
}

TEST(KeyReplay, KeysTypedWhileTheScriptPlaysAreDropped) {
    auto typing = std::make_unique<TypingFrontEnd>("typed ahead");
    TypingFrontEnd& keyboard = *typing;
    KeyReplay replay(std::move(typing), {parseKeyScript("2"), 0});
    EXPECT_EQ(keysOf(replay, 1), "2");
    EXPECT_GE(keyboard.discards, 1);
    EXPECT_FALSE(replay.waitForKey().has_value()) << "the stray keys are gone";
}

TEST(KeyReplay, TheProgramDiscardingTypeAheadKeepsTheScript) {
    KeyReplay replay(std::make_unique<TypingFrontEnd>(""), {parseKeyScript("34"), 0});
    replay.discardTypeAhead();
    EXPECT_EQ(keysOf(replay, 2), "34");
}

TEST(KeyReplay, EachKeyComesAfterTheDelay) {
    for (const int delay : {0, 20, 50, 300}) {
        CountingClock clock;
        KeyReplay replay(std::make_unique<TypingFrontEnd>(""), {parseKeyScript("123"), delay}, clock);
        EXPECT_EQ(timesOfKeys(replay, clock, 3), (std::vector<long long>{delay, 2 * delay, 3 * delay}))
            << delay;
    }
}

TEST(KeyReplay, WhileTheScreenIsHiddenTheScriptWaitsAndTheDelayStartsAgain) {
    struct Case {
        long long hiddenFrom, hiddenUntil;
        int delay;
        long long firstKey;  // when the first key comes
    };
    const Case cases[] = {
        {0, 1000, 300, 1300},
        {0, 1000, 0, 1000},
        // Hidden during the delay: the screen stands the whole delay once it is back.
        {100, 200, 300, 500},
        // Hidden only after the key was played.
        {400, 600, 300, 300},
    };
    for (const auto& [from, until, delay, firstKey] : cases) {
        CountingClock clock;
        auto typing = std::make_unique<TypingFrontEnd>("");
        typing->hidden = [&, from = from, until = until] { return clock.now >= from && clock.now < until; };
        KeyReplay replay(std::move(typing), {parseKeyScript("1"), delay}, clock);
        EXPECT_EQ(timesOfKeys(replay, clock, 1), std::vector<long long>{firstKey})
            << "hidden from " << from << " until " << until << ", delay " << delay;
    }
}

TEST(KeyReplay, APauseHoldsTheScreenItsLengthAndTheNextKeyComesAfterTheDelay) {
    struct Case {
        const char* script;
        std::vector<long long> times;  // when each key or pause is handed out
    };
    const Case cases[] = {
        {"1<Pause 2.5>2<Pause>", {300, 2800, 3100, 4100}},
        {"<Pause 0.01><Pause 0.01>3", {10, 20, 320}},
    };
    for (const Case& c : cases) {
        CountingClock clock;
        KeyReplay replay(std::make_unique<TypingFrontEnd>(""), {parseKeyScript(c.script), 300}, clock);
        EXPECT_EQ(timesOfKeys(replay, clock, int(c.times.size())), c.times) << c.script;
    }
    // Hidden during the pause: the screen stands the whole pause once it is back.
    CountingClock clock;
    auto typing = std::make_unique<TypingFrontEnd>("");
    typing->hidden = [&] { return clock.now >= 1000 && clock.now < 1500; };
    KeyReplay replay(std::move(typing), {parseKeyScript("<Pause 2.5>"), 300}, clock);
    EXPECT_EQ(timesOfKeys(replay, clock, 1), std::vector<long long>{4000});
}

TEST(KeyReplay, TheKeysNotYetPlayedTravelToTheNextProgram) {
    KeyReplay replay(std::make_unique<TypingFrontEnd>(""), {parseKeyScript("1<lt>2<Pause 2.5><Enter>"), 7});
    keysOf(replay, 1);
    Handover handover;
    replay.prepareHandover("NEXT", handover);
    EXPECT_EQ(handover.carried["console"], "typing") << "the wrapped front end still hands over";
    const auto carried = ReplaySettings::read(handover.carried);
    ASSERT_TRUE(carried.has_value());
    EXPECT_EQ(keyScriptOf(carried->keys), "<lt>2<Pause 2.5><Enter>");
    EXPECT_EQ(carried->delayMilliseconds, 7);
}

TEST(KeyReplay, AFinishedScriptIsNotCarriedOn) {
    KeyReplay replay(std::make_unique<TypingFrontEnd>(""), {parseKeyScript("1"), 0});
    keysOf(replay, 1);
    Handover handover;
    replay.prepareHandover("NEXT", handover);
    EXPECT_FALSE(ReplaySettings::read(handover.carried).has_value());
}

TEST(KeyReplay, ABadCarriedScriptOrDelayIsRefused) {
    const CarriedValues badKeys{{"replay-keys", "<Nope>"}};
    EXPECT_THROW(ReplaySettings::read(badKeys), KeyScriptError);
    for (const std::string delay : {"", "-1", "abc", "60001", "999999"}) {
        const CarriedValues values{{"replay-keys", "1"}, {"key-delay", delay}};
        EXPECT_THROW(ReplaySettings::read(values), HandoverError) << "'" << delay << "'";
    }
}

// --- Recording ---

TEST(KeyRecorder, EveryKeyIsInTheFileAsSoonAsItArrives) {
    const std::string path = tempPath("recording");
    KeyRecorder recorder(std::make_unique<TypingFrontEnd>("2<Space>"), path, SessionFile::Started);
    recorder.waitForKey();
    EXPECT_EQ(readFile(path), "2") << "written before the next key is asked for";
    recorder.waitForKey();
    EXPECT_EQ(readFile(path), "2<Space>");
}

TEST(KeyRecorder, TheRecordingTypesTheSameKeysAgain) {
    const std::string keys = "12<Enter>-3.5<Backspace><Esc><lt>>a<Tab><F1><F12><Up><Del><Pause 2.5><Space>";
    const std::string path = tempPath("recording");
    {
        KeyRecorder recorder(std::make_unique<TypingFrontEnd>(keys), path, SessionFile::Started);
        while (recorder.waitForKey()) {
        }
    }
    EXPECT_EQ(keyScriptOf(parseKeyScript(readFile(path))), keys);
    EXPECT_EQ(readFile(path).substr(0, 10), "12<Enter>\n") << "an answer a line";
}

TEST(KeyRecorder, AStartedRecordingReplacesTheFileAndAContinuedOneAddsToIt) {
    const std::string path = tempPath("recording");
    {
        std::ofstream old(path);
        old << "old";
    }
    {
        KeyRecorder first(std::make_unique<TypingFrontEnd>("1"), path, SessionFile::Started);
        first.waitForKey();
        Handover handover;
        first.prepareHandover("NEXT", handover);
        EXPECT_EQ(RecordSettings::read(handover.carried).path, path);
    }
    KeyRecorder next(std::make_unique<TypingFrontEnd>("2"), path, SessionFile::Continued);
    next.waitForKey();
    EXPECT_EQ(readFile(path), "12");
}

TEST(KeyRecorder, AFileThatCannotBeWrittenIsNamed) {
    const std::string path = ::testing::TempDir() + "no such folder/recording.keys";
    try {
        KeyRecorder recorder(std::make_unique<TypingFrontEnd>(""), path, SessionFile::Started);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot write the recording " + path + ": No such file or directory");
    }
    EXPECT_THROW(KeyRecorder(std::make_unique<TypingFrontEnd>(""), path, SessionFile::Continued), FileError);
}

TEST(KeyRecorder, NothingIsWrittenWhenNoKeyCame) {
    const std::string path = tempPath("recording");
    KeyRecorder recorder(std::make_unique<TypingFrontEnd>(""), path, SessionFile::Started);
    EXPECT_FALSE(recorder.waitForKey().has_value());
    EXPECT_EQ(readFile(path), "");
}

}  // namespace
}  // namespace console
