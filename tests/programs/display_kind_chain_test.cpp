// The display kind given on the command line travels in the package state along a chain:
// the longest the hand-over carries goes from program to program, one longer is refused at
// once, before anything is shown.
#include <gtest/gtest.h>

#include "program_runner.h"

namespace programs {
namespace {

// How many programs the trace saw start.
std::size_t startsIn(const std::string& trace) {
    std::size_t starts = 0;
    for (std::size_t at = trace.find("start "); at != std::string::npos; at = trace.find("\nstart ", at + 1))
        ++starts;
    return starts;
}

TEST(DisplayKindChain, TheLongestKindGoesIntoTheUnitAndBack) {
    const std::string kind(255, 'X');
    // Into the Newton unit, back to the package menu, and out.
    const ProgramRun run = runProgram("tarvelin", "133", "--display=" + kind);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(startsIn(run.trace), 3u) << run.trace;
    EXPECT_NE(run.trace.find("start NEWTON-UNIT "), std::string::npos) << run.trace;
    EXPECT_NE(run.trace.find("chain TARVELIN "), std::string::npos) << run.trace;
    EXPECT_EQ(run.trace.find("displayKind=\"" + kind + "\""), run.trace.find("displayKind=\""))
        << "every program has the kind whole";
}

TEST(DisplayKindChain, AKindTheHandOverCannotCarryIsRefusedAtOnce) {
    const std::string refusal =
        "--display needs a display kind of at most 255 printable ASCII characters without a double quote, "
        "the "
        "most a chain of programs hands on (try --help)";
    for (const std::string& kind : {std::string(256, 'X'), std::string("\"M\"")}) {
        for (const char* program : {"tarvelin", "newton-unit"}) {
            const ProgramRun run = runProgram(program, "133", "'--display=" + kind + "'");
            EXPECT_EQ(run.status, 2) << program;
            EXPECT_NE(run.errors.find(refusal), std::string::npos) << program << ": " << run.errors;
            EXPECT_EQ(run.trace, "") << program << ": nothing may have started";
        }
    }
}

}  // namespace
}  // namespace programs
