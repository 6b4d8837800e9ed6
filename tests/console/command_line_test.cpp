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
    const std::pair<std::string, std::string> refused[] = {
        {longest + "C",
         "--display needs a display kind of at most 255 characters, the most a chain of programs hands on, "
         "not 256 (try --help)"},
        {std::string(1000, 'C'), "not 1000 (try --help)"},
        {"C\"", "of printable ASCII characters without a double quote, not 'C\"' (try --help)"},
        {"C\x1f", "not 'C\\x1f'"},
        {"\x7f", "not '\\x7f'"},
        {"\xc3\xa9", "not '\\xc3\\xa9'"},
    };
    for (const auto& [kind, refusal] : refused) {
        try {
            parseCommandLine({"--display", kind});
            ADD_FAILURE() << kind << " was taken";
        } catch (const CommandLineError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("--display needs a display kind ", 0), 0u) << message;
            EXPECT_NE(message.find(refusal), std::string::npos) << message;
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
