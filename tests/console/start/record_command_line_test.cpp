// The options of recording, replaying, the transcript and the animation on the command line.
#include <gtest/gtest.h>

#include "start/command_line.h"
#include "start/usage_text.h"

namespace console {
namespace {

TEST(RecordCommandLine, ReadsTheNewOptions) {
    const auto line = parseCommandLine(
        {"--console=terminal", "--keys=k.txt", "--key-delay=0", "--record=r.keys", "--transcript=t.txt"});
    EXPECT_EQ(line.keysFile, "k.txt");
    EXPECT_EQ(line.keyDelayMilliseconds, 0);
    EXPECT_EQ(line.recordFile, "r.keys");
    EXPECT_EQ(line.transcriptFile, "t.txt");
    EXPECT_FALSE(parseCommandLine({"--keys=k.txt"}).keyDelayMilliseconds.has_value())
        << "the default is left open";
}

TEST(RecordCommandLine, KeysAreForEveryConsoleAndRecordAndTranscriptToo) {
    for (const std::string console : {"auto", "terminal", "window", "headless"}) {
        const auto line =
            parseCommandLine({"--console=" + console, "--keys=-", "--record=r", "--transcript=-"});
        EXPECT_EQ(line.keysFile, "-") << console;
        EXPECT_EQ(line.transcriptFile, "-") << console;
    }
}

TEST(RecordCommandLine, RefusesWhatCannotBeFollowed) {
    const std::vector<std::vector<std::string>> cases = {
        {"--record="},
        {"--transcript="},
        {"--animation="},
        {"--key-delay=300"},
        {"--console=headless", "--keys=k", "--key-delay=300"},
        {"--keys=k", "--key-delay="},
        {"--keys=k", "--key-delay=-5"},
        {"--keys=k", "--key-delay=1.5"},
        {"--keys=k", "--key-delay=60001"},
        {"--keys=k", "--key-delay=9999999999"},
        {"--console=window", "--trace=t"},
    };
    for (const auto& arguments : cases) {
        std::string joined;
        for (const auto& argument : arguments) joined += argument + " ";
        EXPECT_THROW(parseCommandLine(arguments), CommandLineError) << joined;
    }
}

TEST(RecordCommandLine, HeadlessTheDelayIsForTheAnimation) {
    // Headless nothing pauses, but each key's frame stands for the delay.
    const auto line =
        parseCommandLine({"--console=headless", "--keys=k", "--key-delay=500", "--animation=a.gif"});
    EXPECT_EQ(line.keyDelayMilliseconds, 500);
    EXPECT_EQ(line.animationFile, "a.gif");
    EXPECT_THROW(parseCommandLine({"--console=headless", "--key-delay=500", "--animation=a.gif"}),
                 CommandLineError)
        << "there is no script whose keys it would time";
}

TEST(RecordCommandLine, TheDelayRunsFromNoneToAMinute) {
    for (const auto& [text, milliseconds] :
         std::vector<std::pair<std::string, int>>{{"0", 0}, {"300", 300}, {"60000", 60000}})
        EXPECT_EQ(parseCommandLine({"--keys=k", "--key-delay=" + text}).keyDelayMilliseconds, milliseconds)
            << text;
}

TEST(RecordCommandLine, HelpNamesTheOptionsAndTheWindowsOwnKeys) {
    const std::string help = usageText("newton-unit", "Newton's method.");
    for (const char* named : {"--record=FILE", "--transcript=FILE", "--animation=FILE", "--key-delay=MS",
                              "F12", "F11", "Alt+Enter"})
        EXPECT_NE(help.find(named), std::string::npos) << named;
}

}  // namespace
}  // namespace console
