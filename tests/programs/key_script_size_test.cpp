// One size limit for a key script along the whole chain: a script longer than a chain can
// hand on is refused where it is read; any script that is read travels on whole.
#include <gtest/gtest.h>

#include <string>

#include "core/key_script.h"
#include "program_runner.h"
#include "support/files.h"

namespace programs {
namespace {

TEST(KeyScriptSize, AScriptTooLongToHandOnIsRefusedBeforeAnythingIsShown) {
    // 1.2 MB: the package menu's 1, then blanks.
    const std::string script = "1" + std::string(1200000 - 1, ' ');
    const ProgramRun run = runProgram("tarvelin", script);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find(" is longer than 1048576 bytes, the most a chain of programs hands on"),
              std::string::npos)
        << run.errors;
    EXPECT_TRUE(run.trace.empty()) << "nothing ran, yet the trace has " << run.trace.size() << " bytes";
    EXPECT_TRUE(run.text.empty()) << "nothing was shown, yet the dump has " << run.text.size() << " bytes";

    // The same from standard input.
    const std::string keys = testing_support::tempPath("keys"), errors = testing_support::tempPath("errors");
    writeFile(keys, script);
    const std::string command = "'" + programFolder() + "/tarvelin' --console=headless --keys=- <'" + keys +
                                "' 2>'" + errors + "' >/dev/null";
    EXPECT_EQ(testing_support::exitStatus(std::system(command.c_str())), 2);
    EXPECT_EQ(
        readFile(errors),
        "TARVELIN: key script: standard input is longer than 1048576 bytes, the most a chain of programs "
        "hands on\n");
}

TEST(KeyScriptSize, TheLongestScriptTravelsOnWhole) {
    // The package menu chains on the 1; each blank left becomes <Space> in the hand-over, the
    // longest a script byte can grow, and all of them reach the Newton unit's menu.
    const std::string script = "1" + std::string(console::longestKeyScript - 2, ' ') + "4";
    ASSERT_EQ(script.size(), 1048576u);
    const std::string keys = testing_support::tempPath("keys"), errors = testing_support::tempPath("errors"),
                      text = testing_support::tempPath("text");
    writeFile(keys, script);
    const std::string command = "'" + programFolder() + "/tarvelin' --console=headless --keys='" + keys +
                                "' --dump-text='" + text + "' 2>'" + errors + "' </dev/null";
    EXPECT_EQ(testing_support::exitStatus(std::system(command.c_str())), 0) << readFile(errors);
    EXPECT_EQ(readFile(errors), "");
    // Only the 4 at its very end quits the unit.
    EXPECT_NE(readFile(text).find("D OF EXECUTION"), std::string::npos) << readFile(text);
}

}  // namespace
}  // namespace programs
