// "-" for a file the programs write is standard output, as for the transcript; a picture or
// an animation is not sent to a terminal, and two outputs never share it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_runner.h"
#include "support/files.h"
#include "tmux_support.h"

namespace programs {
namespace {

struct Outcome {
    int status = -1;
    std::string output;
    std::string errors;
};

// Newton's unit headless, quitting at once, in a folder of its own; standard output to a file
// unless the command is wrapped, as in a terminal.
Outcome runIn(const std::string& folder, const std::string& options, const std::string& wrapped = "") {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    writeFile(folder + "/quit.keys", "4");
    const std::string program =
        "'" + programFolder() + "/newton-unit' --console=headless --keys=quit.keys " + options + " 2>errors";
    const std::string command =
        "cd '" + folder + "' && " + (wrapped.empty() ? program + " >output" : wrapped + " >output 2>&1");
    Outcome run;
    run.status = testing_support::exitStatus(std::system(command.c_str()));
    run.output = readFile(folder + "/output");
    run.errors = readFile(folder + "/errors");
    return run;
}

TEST(StandardOutput, EachFileNamedDashGoesToStandardOutput) {
    const std::string folder = testing_support::tempPath("standard_output");
    struct Case {
        std::string option;
        std::string begins;  // what standard output begins with
    };
    const Case cases[] = {
        {"--dump-text=-", "\xE2\x95\x94\xE2\x95\x90"},  // the frame's ╔═
        {"--dump-png=-", "\x89PNG\r\n"},
        {"--trace=-", "start NEWTON-UNIT "},
        {"--record=-", "4"},
        {"--animation=-", "GIF89a"},
        {"--transcript=-", "N E W T O N"},
    };
    for (const auto& [option, begins] : cases) {
        const Outcome run = runIn(folder, option);
        EXPECT_EQ(run.status, 0) << option << ": " << run.errors;
        EXPECT_EQ(run.output.substr(0, begins.size()), begins) << option;
        EXPECT_FALSE(std::filesystem::exists(folder + "/-")) << option << ": a file named -";
    }
    std::filesystem::remove_all(folder);
}

TEST(StandardOutput, APictureIsNotSentToATerminalAndTwoOutputsDoNotShareIt) {
    const std::string folder = testing_support::tempPath("standard_output_refused");
    struct Case {
        std::string options;
        bool inATerminal;
        std::string message;
    };
    const Case cases[] = {
        {"--dump-png=-", true,
         "NEWTON-UNIT: --dump-png=- would write a picture to the terminal; give a file name or send standard "
         "output elsewhere\n"},
        {"--animation=-", true,
         "NEWTON-UNIT: --animation=- would write a picture to the terminal; give a file name or send "
         "standard "
         "output elsewhere\n"},
        {"--trace=- --dump-text=-", false,
         "NEWTON-UNIT: --trace=- and --dump-text=- cannot both write standard output; give a file name\n"},
    };
    for (const auto& [options, inATerminal, message] : cases) {
        const std::string program = "'" + programFolder() +
                                    "/newton-unit' --console=headless --keys=quit.keys " + options +
                                    " 2>errors";
        const Outcome run =
            runIn(folder, options, inATerminal ? "script -qec " + shellQuoted(program) + " /dev/null" : "");
        EXPECT_EQ(run.status, 2) << options;
        EXPECT_EQ(run.errors, message) << options;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace programs
