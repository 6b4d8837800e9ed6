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
    const struct {
        std::string kind;
        const char* refusal;
    } cases[] = {
        {std::string(256, 'X'),
         "--display needs a display kind of at most 255 characters, the most a chain of programs hands on, "
         "not 256 (try --help)"},
        {"\"M\"",
         "--display needs a display kind of printable ASCII characters without a double quote, not '\"M\"' "
         "(try --help)"},
    };
    for (const auto& c : cases) {
        for (const std::string program : {"tarvelin", "newton-unit"}) {
            const ProgramRun run = runProgram(program, "133", "'--display=" + c.kind + "'");
            EXPECT_EQ(run.status, 2) << program;
            EXPECT_NE(run.errors.find(c.refusal), std::string::npos) << program << ": " << run.errors;
            EXPECT_EQ(run.trace, "") << program << ": nothing may have started";
        }
    }
}

}  // namespace
}  // namespace programs
