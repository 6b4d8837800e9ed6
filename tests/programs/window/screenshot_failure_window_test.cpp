// A picture taken with F12 in the window that cannot be saved: the window says so at once, in
// its title and on standard error, once, signed by the program that took it; the program goes
// on, and ends with status 1, after the programs of a chain too. The window's test script pushes the
// keys through SDL's event queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

namespace programs {
namespace {

struct FailedPictures {
    int status = -1;
    std::vector<std::string> errors;  // the lines of standard error
    std::map<std::string, std::string> report;
};

// Runs the program in a folder that is gone: no file can be made there, not even by root.
FailedPictures runWithoutAFolder(const std::string& program, const std::string& script) {
    const std::string folder = ::testing::TempDir() + "window_shot_failure/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string command = "mkdir '" + folder + "gone' && cd '" + folder + "gone' && rmdir '" + folder +
                                "gone' && timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "
                                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy WINDOW_TEST_KEYS='" +
                                script + "' WINDOW_TEST_REPORT='" + folder + "report.txt' '" +
                                programFolder() + "/" + program + "' --console=window 2>'" + folder +
                                "errors.txt' </dev/null";
    FailedPictures run;
    run.status = testing_support::exitStatus(std::system(command.c_str()));
    std::istringstream errors(readFile(folder + "errors.txt"));
    for (std::string line; std::getline(errors, line);) run.errors.push_back(line);
    std::istringstream report(readFile(folder + "report.txt"));
    for (std::string line; std::getline(report, line);)
        if (const auto blank = line.find(' '); blank != std::string::npos)
            run.report[line.substr(0, blank)] = line.substr(blank + 1);
    std::filesystem::remove_all(folder);
    return run;
}

// What follows "PROGRAM: " in a line about a picture of that program that could not be saved:
// "cannot save the screen as newton-unit-20261222-010203.png: No such file or directory".
bool failureLine(const std::string& line, const std::string& signedBy, const std::string& picturedProgram) {
    const std::string start = signedBy + ": cannot save the screen as " + picturedProgram + "-";
    return line.starts_with(start) && line.ends_with(".png: No such file or directory");
}

TEST(ScreenshotFailureInTheWindow, APictureThatCannotBeSavedIsToldOnceAtOnceAndEndsWithStatus1) {
    struct Case {
        const char* program;
        const char* script;
        std::vector<std::string> pictured;  // the program of each failed picture
        const char* beeps;                  // of the last program: the keys after F12 went on
        const char* titleProgram;           // whose failure the last window's title tells, if any
    };
    const std::vector<Case> cases = {
        {"newton-unit", "<F12><Space>4", {"newton-unit"}, "1", "newton-unit"},
        {"newton-unit", "<F12><F12>4", {"newton-unit", "newton-unit"}, "0", "newton-unit"},
        // The unit's failure goes back to the menu with it, whose own window never failed.
        {"tarvelin", "1<F12>3<Space>", {"newton-unit"}, "1", nullptr},
        {"tarvelin", "<F12>1<F12>4", {"tarvelin", "newton-unit"}, "0", "newton-unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.script);
        const FailedPictures run = runWithoutAFolder(c.program, c.script);
        EXPECT_EQ(run.status, 1);
        const std::size_t failed = c.pictured.size();
        ASSERT_EQ(run.errors.size(), failed) << "a line for each failed picture, as it failed, and no more";
        for (std::size_t i = 0; i < failed; ++i)
            EXPECT_TRUE(failureLine(run.errors[i], c.pictured[i], c.pictured[i])) << run.errors[i];
        EXPECT_EQ(run.report.at("beeps"), c.beeps);
        const std::string title = run.report.at("title");
        if (c.titleProgram != nullptr)
            EXPECT_TRUE(failureLine(title, c.titleProgram, c.titleProgram)) << title;
        else
            EXPECT_EQ(title, c.program);
    }
}

}  // namespace
}  // namespace programs
