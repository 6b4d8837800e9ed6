#include <gtest/gtest.h>

#include "program_runner.h"

namespace programs {
namespace {

const std::string colourState =
    "normalForeground=1 normalBackground=7 highlightForeground=4 highlightBackground=7 borderColour=4 "
    "lastChoice=1 unitsStarted=1 soundOn=-1 packageVersion=1 displayKind=\"C\" selectPromptShown=\"Y\" "
    "returnCount=0 packageName=\"TARVELIN\"";

int countLines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(HeadlessRun, QuitTracesTheStartTheKeyAndTheEnd) {
    const ProgramRun run = runProgram("newton-unit", "4");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.trace, "start NEWTON-UNIT " + colourState + "\nkey 4\nend\n");
}

TEST(HeadlessRun, RefusedKeysAreTracedWithTheirBeeps) {
    const ProgramRun run = runProgram("bisection-unit", "x<F1> ");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string after = run.trace.substr(run.trace.find('\n') + 1);
    EXPECT_EQ(after, "key x\nbeep\nkey <F1>\nbeep\nkey <Space>\nbeep\nwait\n");
}

TEST(HeadlessRun, TextDumpIs25LinesOf80CharactersInUtf8) {
    const ProgramRun run = runProgram("newton-unit", "");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(countLines(run.text), 25);
    EXPECT_EQ(
        run.row(1), "╔" + [] {
            std::string rule;
            for (int i = 0; i < 78; ++i) rule += "═";
            return rule;
        }() + "╗");
    EXPECT_EQ(run.row(2), "║              " +
                              std::string("       N E W T O N ' S       M E T H O D        ") +
                              std::string(16, ' ') + "║");
    // The field cursor waits in column 78 of the prompt line, inside the prompt box.
    EXPECT_NE(run.row(23).find("☻║"), std::string::npos) << run.row(23);
}

TEST(HeadlessRun, PngDumpIsTheWholeScreen) {
    const ProgramRun run = runProgram("newton-unit", "");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string png = readFile(run.pngPath);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto bigEndian = [&](std::size_t at) {
        return (unsigned(static_cast<unsigned char>(png[at])) << 24) |
               (unsigned(static_cast<unsigned char>(png[at + 1])) << 16) |
               (unsigned(static_cast<unsigned char>(png[at + 2])) << 8) |
               unsigned(static_cast<unsigned char>(png[at + 3]));
    };
    EXPECT_EQ(bigEndian(16), 640u);
    EXPECT_EQ(bigEndian(20), 200u);
}

TEST(HeadlessRun, BadKeyScriptNamesThePlaceAndRunsNothing) {
    const ProgramRun run = runProgram("newton-unit", "12\n3<Enterr>");
    EXPECT_EQ(run.status, 2);
    // With where the names are.
    EXPECT_EQ(
        run.errors,
        "NEWTON-UNIT: key script: unknown key name <Enterr> at line 2, column 2 (--help and the manual page "
        "list the key names)\n");
    EXPECT_TRUE(run.trace.empty());
    EXPECT_TRUE(run.text.empty());
}

TEST(HeadlessRun, DisplayKindOfAProgramStartedOnItsOwn) {
    const ProgramRun run = runProgram("newton-unit", "4", "--display=M");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(
        run.trace.find("normalForeground=7 normalBackground=0 highlightForeground=0 highlightBackground=7"),
        std::string::npos)
        << run.trace;
    EXPECT_NE(run.trace.find("displayKind=\"M\""), std::string::npos);
}

TEST(CommandLine, HelpAndVersionAnswerWithoutRunning) {
    const std::string folder = programFolder();
    for (const char* program : {"newton-unit", "bisection-unit", "tarvelin"}) {
        EXPECT_EQ(std::system(("'" + folder + "/" + program + "' --help >/dev/null").c_str()), 0) << program;
        EXPECT_EQ(std::system(("'" + folder + "/" + program + "' --version >/dev/null").c_str()), 0)
            << program;
        EXPECT_NE(std::system(("'" + folder + "/" + program + "' --bogus 2>/dev/null").c_str()), 0)
            << program;
    }
}

TEST(CommandLine, HelpWinsBesideVersionInEitherOrder) {
    const std::string output = ::testing::TempDir() + "help_or_version.txt";
    auto answer = [&](const std::string& arguments) {
        const std::string command =
            "'" + programFolder() + "/newton-unit' " + arguments + " >'" + output + "' </dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << arguments;
        return readFile(output);
    };
    const std::string version = answer("--version");
    EXPECT_EQ(version.find("NEWTON-UNIT "), 0U) << version;
    EXPECT_EQ(version.find('\n'), version.size() - 1) << version;
    const std::string help = answer("--help");
    EXPECT_EQ(help.find("Usage: "), 0U) << help;
    for (const char* arguments : {"--help --version", "--version --help", "--version -h"})
        EXPECT_EQ(answer(arguments), help) << arguments;
}

TEST(CommandLine, WithoutATerminalAutoSaysSoAndStops) {
    const std::string command = "'" + programFolder() + "/newton-unit' </dev/null >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace programs
