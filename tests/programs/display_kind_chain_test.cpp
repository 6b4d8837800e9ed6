// The display kind given on the command line travels in the package state along a chain:
// the longest the hand-over carries goes from program to program, one longer is refused at
// once, before anything is shown.
#include <gtest/gtest.h>

#include "program_runner.h"

namespace programs {
namespace {

// How often a text stands in the trace.
std::size_t countIn(const std::string& trace, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = trace.find(text); at != std::string::npos; at = trace.find(text, at + 1)) ++count;
    return count;
}

TEST(DisplayKindChain, TheLongestKindGoesIntoTheUnitAndBack) {
    const std::string kind(255, 'X');
    // Into the Newton unit, back to the package menu, and out.
    const ProgramRun run = runProgram("tarvelin", "133", "--display=" + kind);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(countIn(run.trace, "\nstart NEWTON-UNIT "), 1u) << run.trace;
    EXPECT_EQ(countIn(run.trace, "\nstart TARVELIN "), 1u) << "started again by the unit: " << run.trace;
    // Three starts and two chains, each with the state and its kind whole.
    EXPECT_EQ(countIn(run.trace, "displayKind=\"" + kind + "\""), 5u) << run.trace;
    EXPECT_EQ(countIn(run.trace, "displayKind=\""), 5u) << run.trace;
}

TEST(DisplayKindChain, AKindTheHandOverCannotCarryIsRefusedAtOnce) {
    const std::string refusal =
        "--display needs a display kind of at most 255 printable ASCII characters without a double quote, "
        "the most a chain of programs hands on (try --help)";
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
