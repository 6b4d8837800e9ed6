#include "start/command_line.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    const auto line = parseCommandLine({"--console=headless", "--display=M", "--keys=k.txt",
                                        "--dump-text=t.txt", "--dump-png=p.png", "--trace=r.txt"});
    EXPECT_EQ(line.console, "headless");
    EXPECT_EQ(line.displayKind, "M");
    EXPECT_EQ(line.keysFile, "k.txt");
    EXPECT_EQ(line.dumpTextFile, "t.txt");
    EXPECT_EQ(line.dumpPngFile, "p.png");
    EXPECT_EQ(line.traceFile, "r.txt");
    EXPECT_EQ(parseCommandLine({"--handover-fd=5"}).handoverDescriptor, 5);
}

TEST(CommandLine, DefaultsToAutoWithNothingElse) {
    const auto line = parseCommandLine({});
    EXPECT_EQ(line.console, "auto");
    EXPECT_FALSE(line.displayKind.has_value());
    EXPECT_FALSE(line.help);
}

TEST(CommandLine, AnEmptyDisplayKindIsADisplayKind) {
    EXPECT_EQ(parseCommandLine({"--display="}).displayKind, "");
}

TEST(CommandLine, TakesTheDisplayKindsAHandOverCarries) {
    // The kind goes into the package state, which a chain of programs hands on.
    const std::string longest(255, 'C');
    for (const std::string& kind : {longest, std::string("a plain ~ kind"), std::string(" ")})
        EXPECT_EQ(parseCommandLine({"--display=" + kind}).displayKind, kind) << kind;
    const std::string refusal =
        "--display needs a display kind of at most 255 printable ASCII characters without a double quote, "
        "the "
        "most a chain of programs hands on (try --help)";
    for (const std::string& kind : {longest + "C", std::string(1000, 'C'), std::string("C\""),
                                    std::string("C\x1f"), std::string("\x7f"), std::string("\xc3\xa9")}) {
        try {
            parseCommandLine({"--display", kind});
            ADD_FAILURE() << kind << " was taken";
        } catch (const CommandLineError& error) {
            EXPECT_EQ(error.what(), refusal) << kind;
        }
    }
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    const std::vector<std::vector<std::string>> cases = {
        {"--console=tv"},
        {"--frobnicate"},
        {"newton"},
        {"--keys="},
        {"--console=terminal", "--trace=t"},
        {"--console=terminal", "--dump-png=x.png"},
        {"--console=window", "--dump-picture=x.png"},
        {"--handover-fd=x"},
        {"--handover-fd=99999"},
        {"--handover-fd="},
    };
    for (const auto& arguments : cases) {
        EXPECT_THROW(parseCommandLine(arguments), CommandLineError) << arguments.front();
    }
}

}  // namespace
}  // namespace console
