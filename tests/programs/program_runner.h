// Runs the built programs headless, as a person's script would, and reads what they left.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/files.h"

namespace programs {

inline std::string programFolder() {
    const char* folder = std::getenv("PROGRAM_FOLDER");
    return folder != nullptr ? folder : "bin";
}

using testing_support::readFile;
using testing_support::writeFile;

struct ProgramRun {
    int status = -1;
    std::string text;    // the text dump
    std::string trace;   // the trace
    std::string errors;  // standard error
    std::string pngPath;

    // Row 1 to 25 of the text dump, as UTF-8.
    std::string row(int number) const {
        std::istringstream lines(text);
        std::string line;
        for (int i = 1; i <= number && std::getline(lines, line); ++i) {
        }
        return line;
    }
};

// Runs a program of the package headless with these keys and extra arguments.
inline ProgramRun runProgram(const std::string& executable, const std::string& keys,
                             const std::string& arguments = "", const std::string& folder = programFolder()) {
    const std::string base =
        ::testing::TempDir() + "run_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ProgramRun run;
    run.pngPath = base + ".png";
    const std::string keysPath = base + ".keys", textPath = base + ".txt", tracePath = base + ".trace",
                      errorPath = base + ".err";
    writeFile(keysPath, keys);
    std::remove(textPath.c_str());
    std::remove(tracePath.c_str());
    std::remove(run.pngPath.c_str());
    const std::string command = "'" + folder + "/" + executable + "' --console=headless --keys='" + keysPath +
                                "' --dump-text='" + textPath + "' --dump-png='" + run.pngPath +
                                "' --trace='" + tracePath + "' " + arguments + " 2>'" + errorPath +
                                "' </dev/null";
    const int status = std::system(command.c_str());
    run.status = testing_support::exitStatus(status);
    run.text = readFile(textPath);
    run.trace = readFile(tracePath);
    run.errors = readFile(errorPath);
    return run;
}

// The bytes of the 4:3 picture, the one F12 saves, that a headless run with these keys ends on.
inline std::string headlessPicture(const std::string& executable, const std::string& keys) {
    const std::string path = ::testing::TempDir() + "picture_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    std::remove(path.c_str());
    const ProgramRun run = runProgram(executable, keys, "--dump-picture='" + path + "'");
    EXPECT_EQ(run.status, 0) << run.errors;
    return readFile(path);
}

}  // namespace programs
