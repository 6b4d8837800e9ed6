// The site's one module runs the program that the name it is started under says, with the
// rest of its command line; any other name is refused with the names it knows.
#include "web/multi_call.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

ProgramRun runAs(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = web::runMultiCall(int(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    return {status, std::move(out), testing::internal::GetCapturedStderr()};
}

TEST(MultiCall, RunsTheProgramItsNameSays) {
    const struct {
        const char* invokedAs;
        const char* program;
    } cases[] = {
        {"tarvelin", "TARVELIN"},
        {"newton-unit", "NEWTON-UNIT"},
        {"bisection-unit", "BISECTION-UNIT"},
        {"/usr/games/newton-unit", "NEWTON-UNIT"},
        {"./bisection-unit", "BISECTION-UNIT"},
    };
    for (const auto& [invokedAs, program] : cases) {
        const ProgramRun run = runAs({invokedAs, "--version"});
        EXPECT_EQ(run.status, 0) << invokedAs;
        EXPECT_EQ(run.out.substr(0, run.out.find(' ')), program) << invokedAs;
        EXPECT_EQ(run.err, "") << invokedAs;
    }
}

TEST(MultiCall, GivesTheProgramTheRestOfItsCommandLine) {
    const ProgramRun run = runAs({"newton-unit", "--no-such-option"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("NEWTON-UNIT: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("--no-such-option"), std::string::npos) << run.err;
}

TEST(MultiCall, RefusesANameItDoesNotKnow) {
    for (const char* invokedAs :
         {"tarvelin-units", "newton-unit.html", "Tarvelin", "newton", "/newton-unit/"}) {
        const ProgramRun run = runAs({invokedAs, "--version"});
        EXPECT_EQ(run.status, 2) << invokedAs;
        EXPECT_EQ(run.out, "") << invokedAs;
        EXPECT_EQ(run.err, std::string("tarvelin-units: no program is called '") + invokedAs +
                               "' (there are tarvelin, newton-unit, bisection-unit)\n")
            << invokedAs;
    }
}

}  // namespace
