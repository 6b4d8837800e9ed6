// The transcript of a session: the rows that changed before each key, the key, the last
// rows at the end, and the hand-over to the next program.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "core/key_script.h"
#include "frontends/headless/headless_front_end.h"
#include "session/console.h"
#include "start/command_line.h"
#include "support/files.h"
#include "wrappers/transcript.h"

namespace console {
namespace {

using testing_support::readFile;

// A console whose headless front end types a script, with a transcript written around it.
class TranscriptSession : public ::testing::Test {
protected:
    void start(const std::string& keys, SessionFile kind = SessionFile::Started,
               const Screen& startScreen = {}) {
        HeadlessSettings settings;
        settings.keys = parseKeyScript(keys);
        screen = startScreen;
        transcript_ =
            std::make_unique<Transcript>(std::make_unique<HeadlessFrontEnd>(settings), path, kind, screen);
        console_ = std::make_unique<Console>(*transcript_, screen);
    }
    Console& console() { return *console_; }
    Transcript& transcript() { return *transcript_; }
    std::string written() const { return readFile(path); }
    // The key typed last is written once the program goes on without a beep; here, once it
    // shows the screen again.
    std::string writtenOnceTaken() {
        transcript().present(screen);
        return written();
    }

    const std::string path = ::testing::TempDir() + "transcript_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    Screen screen;

private:
    std::unique_ptr<Transcript> transcript_;
    std::unique_ptr<Console> console_;
};

TEST_F(TranscriptSession, TheRowsThatChangedComeBeforeTheKeyTopToBottom) {
    start("2 ");
    console().printAt(25, 1, "PRESS SPACE BAR TO CONTINUE.");
    console().printAt(3, 10, "STEP 1");
    console().printAt(23, 1, "A ZERO IS IN THE INTERVAL");
    EXPECT_EQ(written(), "") << "nothing before the program waits";
    console().waitForKey();
    EXPECT_EQ(writtenOnceTaken(), "STEP 1\nA ZERO IS IN THE INTERVAL\nPRESS SPACE BAR TO CONTINUE.\n> 2\n");
}

TEST_F(TranscriptSession, ARowIsWrittenAgainOnlyWhenItsTextChanges) {
    start("1234");
    console().printAt(23, 1, "STEP 1");
    console().printAt(25, 1, "PRESS SP.BAR FOR ONE MORE STEP");
    console().waitForKey();
    // The same question again, a new report, colours that change nothing to read.
    console().printAt(23, 1, "STEP 2");
    console().printAt(25, 1, "PRESS SP.BAR FOR ONE MORE STEP");
    console().setColours(4, 7);
    console().printAt(25, 1, "PRESS");
    console().waitForKey();
    // A row that was blanked and then shows its old text again counts as changed.
    console().printAt(23, 1, "      ");
    console().waitForKey();
    console().printAt(23, 1, "STEP 2");
    console().waitForKey();
    EXPECT_EQ(writtenOnceTaken(),
              "STEP 1\nPRESS SP.BAR FOR ONE MORE STEP\n> 1\n"
              "STEP 2\n> 2\n"
              "> 3\n"
              "STEP 2\n> 4\n");
}

TEST_F(TranscriptSession, AScreenOfTheOtherKindIsReadFromTheTop) {
    start("12");
    console().printAt(2, 20, "N E W T O N");
    console().printAt(23, 1, "SELECT");
    console().waitForKey();
    // The lesson's screen shows the same title on the same row, yet all of it is new.
    console().setGraphicsScreen();
    console().printAt(2, 20, "N E W T O N");
    console().printAt(25, 1, "PRESS SPACE BAR");
    console().waitForKey();
    EXPECT_EQ(writtenOnceTaken(), "N E W T O N\nSELECT\n> 1\nN E W T O N\nPRESS SPACE BAR\n> 2\n");
}

TEST_F(TranscriptSession, AnAnswerThatStaysOnTheScreenIsReadOnce) {
    const std::string fieldCursor(1, char(2));
    start("12<Enter>y");
    console().printAt(23, 4, "HOW MANY ?");
    console().printAt(23, 74, fieldCursor);
    console().waitForKey();
    console().printAt(23, 74, "1" + fieldCursor);
    console().waitForKey();
    console().printAt(23, 75, "2" + fieldCursor);
    console().waitForKey();
    // Enter finishes the field; its answer stays where it was typed.
    console().printAt(23, 74, "12   ");
    console().printAt(25, 1, "SURE ?");
    console().printAt(25, 78, fieldCursor);
    console().waitForKey();
    EXPECT_EQ(writtenOnceTaken(), "HOW MANY ?\n> 1\n> 2\n> Enter\nHOW MANY ? 12\nSURE ?\n> y\n");
}

TEST_F(TranscriptSession, AFullFieldIsFinishedByItsLastCharacter) {
    const std::string fieldCursor(1, char(2));
    start("123y");
    console().printAt(23, 4, "WHICH ?");
    console().printAt(23, 76, fieldCursor);
    console().waitForKey();
    console().printAt(23, 76, "1" + fieldCursor);
    console().waitForKey();
    console().printAt(23, 77, "2" + fieldCursor);
    console().waitForKey();
    // The third character fills the field, which ends; the next question has its field in
    // the column where the cursor stood.
    console().printAt(23, 78, "3");
    console().printAt(25, 1, "SURE ?");
    console().printAt(25, 78, fieldCursor);
    console().waitForKey();
    EXPECT_EQ(writtenOnceTaken(), "WHICH ?\n> 1\n> 2\n> 3\nWHICH ? 123\nSURE ?\n> y\n");
}

// The key reader beeps at a key the question does not take and waits for the next.
TEST_F(TranscriptSession, AKeyThatABeepAnswersIsWrittenRefused) {
    struct Case {
        const char* what;
        std::string keys;
        std::function<void(Console&, const std::string& key)> program;  // what it does with each key
        std::string written;
    };
    const std::string question = "Y OR N ?\n";
    const Case cases[] = {
        {"a beep after each key", "x<F1>", [](Console& c, const std::string&) { c.beep(); },
         question + "> x (refused)\n> F1 (refused)\n"},
        {"only the keys a beep follows", "x y",
         [](Console& c, const std::string& key) {
             if (key != " ") c.beep();
         },
         question + "> x (refused)\n> Space\n> y (refused)\n"},
        {"a second beep refuses nothing more", "xy",
         [](Console& c, const std::string&) {
             c.beep();
             c.beep();
         },
         question + "> x (refused)\n> y (refused)\n"},
        {"a taken key comes before what it brings", "y",
         [](Console& c, const std::string&) { c.printAt(23, 1, "YES"); }, question + "> y\nYES\n"},
    };
    for (const Case& c : cases) {
        start(c.keys);
        console().printAt(25, 1, "Y OR N ?");
        for (std::size_t key = 0; key < parseKeyScript(c.keys).size(); ++key)
            c.program(console(), console().waitForKey());
        EXPECT_EQ(transcript().finish(screen, EndReason::Ended), "") << c.what;
        EXPECT_EQ(written(), c.written) << c.what;
    }
}

TEST_F(TranscriptSession, TheLastRowsAreWrittenWhenTheProgramEnds) {
    start("4");
    console().printAt(23, 1, "SELECT THE TOPIC");
    console().waitForKey();
    console().printAt(24, 1, "END OF EXECUTION");
    EXPECT_EQ(transcript().finish(screen, EndReason::Ended), "");
    EXPECT_EQ(written(), "SELECT THE TOPIC\n> 4\nEND OF EXECUTION\n");
}

TEST_F(TranscriptSession, RunningOutOfKeysWritesNoKeyLine) {
    start("");
    console().printAt(25, 1, "WHAT IS YOUR GUESS ?");
    EXPECT_THROW(console().waitForKey(), ProgramEnd);
    transcript().finish(screen, EndReason::KeysRanOut);
    EXPECT_EQ(written(), "WHAT IS YOUR GUESS ?\n");
}

TEST_F(TranscriptSession, TheNextProgramGoesOnFromTheScreenHandedOver) {
    start("3");
    console().printAt(2, 20, "N E W T O N");
    console().waitForKey();
    console().printAt(23, 1, "GOING BACK");
    Handover handover;
    handover.screen = screen.state();
    transcript().prepareHandover("NEXT", handover);
    EXPECT_EQ(TranscriptSettings::read(handover.carried).path, path);
    EXPECT_EQ(handover.carried["console"], "headless") << "the wrapped front end still hands over";
    EXPECT_EQ(written(), "N E W T O N\n> 3\nGOING BACK\n");

    // The next program starts on that screen: only what it changes is new.
    Screen handedOver;
    handedOver.restore(handover.screen);
    start("1", SessionFile::Continued, handedOver);
    console().printAt(2, 20, "T A R V E L I N");
    console().waitForKey();
    EXPECT_EQ(writtenOnceTaken(), "N E W T O N\n> 3\nGOING BACK\nT A R V E L I N\n> 1\n");
}

TEST_F(TranscriptSession, AStartedTranscriptReplacesAnOldFile) {
    {
        std::ofstream old(path);
        old << "from before\n";
    }
    start("1");
    console().waitForKey();
    EXPECT_EQ(writtenOnceTaken(), "> 1\n");
}

TEST_F(TranscriptSession, StandardOutputIsADash) {
    HeadlessSettings settings;
    settings.keys = parseKeyScript("y");
    Transcript toOutput(std::make_unique<HeadlessFrontEnd>(settings), "-", SessionFile::Started, screen);
    Console console(toOutput, screen);
    console.printAt(25, 1, "Y OR N ?");
    ::testing::internal::CaptureStdout();
    console.waitForKey();
    toOutput.present(screen);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Y OR N ?\n> y\n");
}

TEST(TranscriptFile, AFileThatCannotBeWrittenIsNamed) {
    const std::string path = ::testing::TempDir() + "no such folder/lesson.txt";
    try {
        Transcript transcript(std::make_unique<HeadlessFrontEnd>(HeadlessSettings{}), path,
                              SessionFile::Started, Screen());
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot write the transcript " + path + ": No such file or directory");
    }
}

}  // namespace
}  // namespace console
