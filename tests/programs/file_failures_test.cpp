// Every file a program writes, when it cannot be written: the message names the file and
// the system's reason, and the program ends with status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "program_runner.h"
#include "support/files.h"
#include "tmux_support.h"

namespace programs {
namespace {

struct Outcome {
    int status = -1;
    std::string errors;
    std::string output;
};

// The program headless with these keys and options, standard output to a file of its own
// unless the options send it elsewhere.
Outcome runWith(const std::string& keys, const std::string& options, const std::string& output = "") {
    const std::string keysPath = testing_support::tempPath("keys");
    const std::string errorsPath = testing_support::tempPath("errors");
    const std::string outputPath = testing_support::tempPath("output");
    writeFile(keysPath, keys);
    const std::string command = "'" + programFolder() + "/newton-unit' --console=headless --keys='" +
                                keysPath + "' " + options + " 2>'" + errorsPath + "' >" +
                                (output.empty() ? "'" + outputPath + "'" : output) + " </dev/null";
    Outcome run;
    run.status = testing_support::exitStatus(std::system(command.c_str()));
    run.errors = readFile(errorsPath);
    run.output = readFile(outputPath);
    return run;
}

TEST(FileFailures, EachFileNamesItselfAndTheReason) {
    const std::string missing = testing_support::tempPath("no_such_folder") + "/file";
    struct Case {
        const char* what;
        std::string options;
        std::string output;  // where standard output goes, if not to a file
        std::string message;
    };
    const Case cases[] = {
        {"text dump, full device", "--dump-text=/dev/full", "",
         "NEWTON-UNIT: cannot write the text dump /dev/full: No space left on device\n"},
        {"text dump, missing folder", "--dump-text='" + missing + "'", "",
         "NEWTON-UNIT: cannot write the text dump " + missing + ": No such file or directory\n"},
        {"picture dump, full device", "--dump-png=/dev/full", "",
         "NEWTON-UNIT: cannot write the picture dump /dev/full: No space left on device\n"},
        {"4:3 picture, missing folder", "--dump-picture='" + missing + "'", "",
         "NEWTON-UNIT: cannot write the 4:3 picture " + missing + ": No such file or directory\n"},
        {"trace, full device", "--trace=/dev/full", "",
         "NEWTON-UNIT: cannot write the trace /dev/full: No space left on device\n"},
        {"trace, missing folder", "--trace='" + missing + "'", "",
         "NEWTON-UNIT: cannot write the trace " + missing + ": No such file or directory\n"},
        {"recording, full device", "--record=/dev/full", "",
         "NEWTON-UNIT: cannot write the recording /dev/full: No space left on device\n"},
        {"transcript, full device", "--transcript=/dev/full", "",
         "NEWTON-UNIT: cannot write the transcript /dev/full: No space left on device\n"},
        {"animation, full device", "--animation=/dev/full", "",
         "NEWTON-UNIT: cannot write the animation /dev/full: No space left on device\n"},
        {"animation, missing folder", "--animation='" + missing + "'", "",
         "NEWTON-UNIT: cannot write the animation " + missing + ": No such file or directory\n"},
        {"transcript on standard output", "--transcript=-", "/dev/full",
         "NEWTON-UNIT: cannot write the transcript on standard output: No space left on device\n"},
        {"both dumps", "--dump-text=/dev/full --dump-png=/dev/full", "",
         "NEWTON-UNIT: cannot write the text dump /dev/full: No space left on device\n"
         "NEWTON-UNIT: cannot write the picture dump /dev/full: No space left on device\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = runWith("2", c.options, c.output);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.errors, c.message) << c.what;
    }
}

TEST(FileFailures, AFileThatCannotBeOpenedStopsTheStartBeforeAnythingElse) {
    const std::string missing = testing_support::tempPath("no_such_folder") + "/file";
    const std::string dump = testing_support::tempPath("dump");
    std::remove(dump.c_str());
    for (const std::string option : {"--trace", "--record", "--transcript", "--animation"}) {
        const Outcome run = runWith("4", option + "='" + missing + "' --dump-text='" + dump + "'");
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_NE(run.errors.find(missing + ": No such file or directory"), std::string::npos)
            << option << ": " << run.errors;
        EXPECT_EQ(readFile(dump), "") << option << ": the program did not run";
    }
}

// "-" for a file the programs write is standard output, as for the transcript.
TEST(FileFailures, EachFileNamedDashGoesToStandardOutput) {
    struct Case {
        std::string option;
        std::string begins;  // what standard output begins with
    };
    const Case cases[] = {
        {"--dump-text=-", "\xE2\x95\x94\xE2\x95\x90"},  // the frame's ╔═
        {"--dump-png=-", "\x89PNG\r\n"},
        {"--dump-picture=-", "\x89PNG\r\n"},
        {"--trace=-", "start NEWTON-UNIT "},
        {"--record=-", "4"},
        {"--animation=-", "GIF89a"},
        {"--transcript=-", "N E W T O N"},
    };
    for (const auto& [option, begins] : cases) {
        const Outcome run = runWith("4", option);
        EXPECT_EQ(run.status, 0) << option << ": " << run.errors;
        EXPECT_EQ(run.output.substr(0, begins.size()), begins) << option;
        EXPECT_FALSE(std::filesystem::exists("-")) << option << ": a file named -";
        std::filesystem::remove("-");
    }
}

// A picture or an animation is not sent to a terminal, and two outputs do not share one.
TEST(FileFailures, StandardOutputTakesNoPictureInATerminalAndOneOutputAtMost) {
    struct Case {
        std::string options;
        bool inATerminal;
        std::string message;
    };
    const std::string picture =
        "would write a picture to the terminal; give a file name or send standard output "
        "elsewhere\n";
    const Case cases[] = {
        {"--dump-png=-", true, "NEWTON-UNIT: --dump-png=- " + picture},
        {"--animation=-", true, "NEWTON-UNIT: --animation=- " + picture},
        {"--trace=- --dump-text=-", false,
         "NEWTON-UNIT: --trace=- and --dump-text=- cannot both write standard output; give a file name\n"},
    };
    const std::string errors = testing_support::tempPath("errors");
    for (const auto& [options, inATerminal, message] : cases) {
        const std::string program = "'" + programFolder() +
                                    "/newton-unit' --console=headless --keys=/dev/null " + options + " 2>'" +
                                    errors + "'";
        // script gives the program a terminal of its own as standard output.
        const std::string command = inATerminal
                                        ? "script -qec " + shellQuoted(program) + " /dev/null >/dev/null"
                                        : program + " >/dev/null";
        EXPECT_EQ(testing_support::exitStatus(std::system(command.c_str())), 2) << options;
        EXPECT_EQ(readFile(errors), message) << options;
    }
}

// A key script that cannot be read says why, as every other file does, and nothing runs.
TEST(FileFailures, AKeyScriptThatCannotBeReadSaysWhy) {
    const std::string missing = testing_support::tempPath("no_such_script");
    const std::string folder = ::testing::TempDir();
    struct Case {
        std::string options;
        std::string message;
    };
    const Case cases[] = {
        {"--keys='" + missing + "'",
         "NEWTON-UNIT: cannot read the key script " + missing + ": No such file or directory\n"},
        {"--keys='" + folder + "'",
         "NEWTON-UNIT: cannot read the key script from " + folder + ": Is a directory\n"},
        {"--keys=- <'" + folder + "'",
         "NEWTON-UNIT: cannot read the key script from standard input: Is a directory\n"},
    };
    for (const auto& [options, message] : cases) {
        const std::string command = "'" + programFolder() + "/newton-unit' --console=headless " + options +
                                    " 2>'" + testing_support::tempPath("errors") + "'";
        EXPECT_EQ(testing_support::exitStatus(std::system(command.c_str())), 2) << options;
        EXPECT_EQ(readFile(testing_support::tempPath("errors")), message) << options;
    }
}

TEST(FileFailures, AFileToBeWrittenAfreshIsLeftAloneWhenTheSessionNeverStarts) {
    // The terminal front end cannot start without a terminal; the recording, the transcript
    // and the animation of an earlier session are kept.
    const std::string record = testing_support::tempPath("record"),
                      transcript = testing_support::tempPath("text"),
                      animation = testing_support::tempPath("animation"),
                      errors = testing_support::tempPath("errors");
    writeFile(record, "earlier keys");
    writeFile(transcript, "earlier lines\n");
    writeFile(animation, "earlier pictures");
    const std::string files =
        "--record='" + record + "' --transcript='" + transcript + "' --animation='" + animation + "'";
    const std::string command = "'" + programFolder() + "/newton-unit' --console=terminal " + files +
                                " </dev/null >/dev/null 2>'" + errors + "'";
    EXPECT_EQ(testing_support::exitStatus(std::system(command.c_str())), 2) << readFile(errors);
    EXPECT_EQ(readFile(record), "earlier keys");
    EXPECT_EQ(readFile(transcript), "earlier lines\n");
    EXPECT_EQ(readFile(animation), "earlier pictures");
    // Started, a session writes them afresh.
    const Outcome run = runWith("4", files);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(readFile(record), "4");
    EXPECT_EQ(readFile(transcript).find("earlier"), std::string::npos) << readFile(transcript);
    EXPECT_EQ(readFile(animation).substr(0, 6), "GIF89a");
}

TEST(FileFailures, ANameIsShownPrintable) {
    struct Case {
        std::string option;
        std::string shown;
    };
    const Case cases[] = {
        {"--dump-text=\"$(printf '/no such folder/\\033]0;owned\\007')\"",
         "/no such folder/\\x1b]0;owned\\x07"},
        // A backslash of the name is escaped too, so that it cannot pass for an escaped byte.
        {"--dump-text='/no such folder/a\\x1b'", "/no such folder/a\\x5cx1b"},
    };
    for (const Case& c : cases) {
        const Outcome run = runWith("4", c.option);
        EXPECT_EQ(run.status, 1) << c.option;
        EXPECT_EQ(run.errors,
                  "NEWTON-UNIT: cannot write the text dump " + c.shown + ": No such file or directory\n");
    }
}

TEST(FileFailures, TheWrittenFilesAreWhole) {
    // The same runs into files that can be written end with 0 and leave everything there.
    const std::string text = testing_support::tempPath("text"), trace = testing_support::tempPath("trace"),
                      record = testing_support::tempPath("record");
    for (const auto& path : {text, trace, record}) std::remove(path.c_str());
    const Outcome run =
        runWith("2", "--dump-text='" + text + "' --trace='" + trace + "' --record='" + record + "'");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(readFile(record), "2");
    EXPECT_EQ(readFile(trace).substr(0, 18), "start NEWTON-UNIT ");
    EXPECT_EQ(readFile(trace).substr(readFile(trace).size() - 12), "\nkey 2\nwait\n");
    const std::string dump = readFile(text);
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 25) << dump;
}

}  // namespace
}  // namespace programs
