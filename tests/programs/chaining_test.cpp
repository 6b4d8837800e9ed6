#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "program_runner.h"
#include "session/handover.h"
#include "support/files.h"

namespace programs {
namespace {

std::vector<std::string> traceLinesStartingWith(const std::string& trace, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    return lines;
}

std::string fieldsOf(const std::string& line) {
    const auto first = line.find(' ');
    return line.substr(line.find(' ', first + 1) + 1);
}

TEST(Chaining, MainMenuHandsBackTheStateWithOnlyTheMarkerChanged) {
    const ProgramRun run = runProgram("newton-unit", "3");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto starts = traceLinesStartingWith(run.trace, "start ");
    const auto chains = traceLinesStartingWith(run.trace, "chain ");
    ASSERT_EQ(starts.size(), 2u) << run.trace;
    ASSERT_EQ(chains.size(), 1u) << run.trace;
    EXPECT_EQ(chains[0].substr(0, 15), "chain TARVELIN ");
    std::string expected = fieldsOf(starts[0]);
    expected.replace(expected.find("selectPromptShown=\"Y\""), 21, "selectPromptShown=\"N\"");
    EXPECT_EQ(fieldsOf(chains[0]), expected);
    EXPECT_EQ(starts[1].substr(0, 15), "start TARVELIN ");
    EXPECT_EQ(fieldsOf(starts[1]), expected) << "every field arrives unchanged";
}

TEST(Chaining, OneScriptRunsThroughThePackageMenuAndBothUnits) {
    const ProgramRun run = runProgram("tarvelin", "1 3 2 4");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<std::string> programs;
    for (const auto& line : traceLinesStartingWith(run.trace, "start "))
        programs.push_back(line.substr(6, line.find(' ', 6) - 6));
    EXPECT_EQ(programs, (std::vector<std::string>{"TARVELIN", "NEWTON-UNIT", "TARVELIN", "BISECTION-UNIT"}));
    EXPECT_EQ(traceLinesStartingWith(run.trace, "key ").size(), 7u);
    EXPECT_EQ(traceLinesStartingWith(run.trace, "beep").size(), 3u) << "the blanks are refused";
    EXPECT_EQ(run.trace.substr(run.trace.size() - 4), "end\n");
    // The bisection unit's menu, inside the frame the package menu drew, with its END OF EXECUTION.
    EXPECT_NE(run.row(2).find("B I S E C T I O N"), std::string::npos) << run.text;
    EXPECT_NE(run.row(24).find("D OF EXECUTION"), std::string::npos) << run.text;
}

TEST(Chaining, AUnitOnItsOwnLooksAsIfThePackageMenuHadStartedIt) {
    const ProgramRun alone = runProgram("bisection-unit", "");
    const ProgramRun started = runProgram("tarvelin", "2");
    ASSERT_EQ(alone.status, 0) << alone.errors;
    ASSERT_EQ(started.status, 0) << started.errors;
    EXPECT_EQ(alone.text, started.text);
    EXPECT_EQ(readFile(alone.pngPath), readFile(started.pngPath));
}

TEST(Chaining, TheRemainingKeysAndDumpsTravelAlong) {
    const ProgramRun run = runProgram("tarvelin", "2<lt>4");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(traceLinesStartingWith(run.trace, "key ").size(), 3u);
    EXPECT_NE(run.trace.find("key <lt>\nbeep\nkey 4\nend\n"), std::string::npos) << run.trace;
    EXPECT_FALSE(run.text.empty());
}

TEST(Chaining, AMissingProgramIsNamedWithStatus3) {
    const std::string alone = ::testing::TempDir() + "lonely_unit";
    std::filesystem::remove_all(alone);
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(programFolder() + "/newton-unit", alone + "/newton-unit");
    std::filesystem::permissions(alone + "/newton-unit", std::filesystem::perms::owner_all);
    const ProgramRun run = runProgram("newton-unit", "3", "", alone);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.errors.find("TARVELIN"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(alone + "/tarvelin"), std::string::npos) << run.errors;
}

// What a program started with a hand-over on descriptor 3 left: status, trace, dump, errors.
struct HandedOverRun {
    int status = -1;
    std::string trace;
    std::string text;
    std::string errors;
};

// The files the hand-over names for the trace and the text dump, one pair per test.
std::string handedOverFile(const std::string& what) {
    return testing_support::tempPath("handed_over_" + what);
}

// A hand-over that carries the headless front end, its keys and where its trace and text
// dump go, as the program before would.
console::Handover handoverWithState(console::StateRecord state) {
    console::Handover handover;
    handover.state = std::move(state);
    handover.screen = console::Screen().state();
    handover.carried = {{"console", "headless"},
                        {"keys", "4"},
                        {"trace", handedOverFile("trace")},
                        {"dump-text", handedOverFile("text")}};
    return handover;
}

HandedOverRun runHandedOver(const std::string& handoverText, const std::string& options = "") {
    const std::string path = handedOverFile("handover"), errors = handedOverFile("errors");
    writeFile(path, handoverText);
    std::remove(handedOverFile("trace").c_str());
    std::remove(handedOverFile("text").c_str());
    const std::string command = "'" + programFolder() + "/newton-unit' --handover-fd=3 " + options + " 3<'" +
                                path + "' 2>'" + errors + "' </dev/null >/dev/null";
    HandedOverRun run;
    run.status = testing_support::exitStatus(std::system(command.c_str()));
    run.trace = readFile(handedOverFile("trace"));
    run.text = readFile(handedOverFile("text"));
    run.errors = readFile(errors);
    return run;
}

console::StateRecord goodState() {
    console::StateRecord record;
    for (const char* name :
         {"normalForeground", "normalBackground", "highlightForeground", "highlightBackground",
          "borderColour", "lastChoice", "unitsStarted", "soundOn", "packageVersion"})
        record.push_back({name, int16_t(1)});
    record.push_back({"displayKind", std::string("C")});
    record.push_back({"selectPromptShown", std::string("Y")});
    record.push_back({"returnCount", int16_t(0)});
    record.push_back({"packageName", std::string("TARVELIN")});
    return record;
}

TEST(Chaining, AWellFormedHandoverRunsWithTheFilesItCarries) {
    const HandedOverRun run = runHandedOver(console::serializeHandover(handoverWithState(goodState())));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.trace.substr(0, 18), "start NEWTON-UNIT ") << run.trace;
    EXPECT_NE(run.trace.find("\nkey 4\nend\n"), std::string::npos) << run.trace;
    EXPECT_NE(run.text.find("D OF EXECUTION"), std::string::npos) << run.text;
}

// The keys of a script along a chain, as the program before leaves them: a file of four
// bytes a key (character, scan code, a pause's hundredths) on a descriptor of their own, and
// the place of the next key in it.
HandedOverRun runWithScriptFile(const std::string& keyBytes, const std::string& place) {
    const std::string keysPath = handedOverFile("script_keys");
    writeFile(keysPath, keyBytes);
    auto handover = handoverWithState(goodState());
    handover.carried.erase("keys");
    handover.carried["keys-file"] = "4";
    handover.carried["keys-at"] = place;
    return runHandedOver(console::serializeHandover(handover), "4<'" + keysPath + "'");
}

TEST(Chaining, TheScriptsKeysComeFromTheFileFromTheirPlace) {
    // 1, Space, 4: from the second key on, the refused Space and then QUIT.
    const std::string keys(
        "1\0\0\0 \0\0\0"
        "4\0\0\0",
        12);
    const HandedOverRun run = runWithScriptFile(keys, "1");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.trace.find("\nkey <Space>\nbeep\nkey 4\nend\n"), std::string::npos) << run.trace;
}

TEST(Chaining, ADamagedScriptFileEndsTheProgramAtTheDamage) {
    // A character key with a scan code is no key a script names.
    const HandedOverRun run = runWithScriptFile(std::string(" \0\0\0\xC8\x07\0\0", 8), "0");
    EXPECT_EQ(run.status, console::badInputStatus);
    EXPECT_NE(run.errors.find("the key script's file is damaged at key 2"), std::string::npos) << run.errors;
    EXPECT_NE(run.trace.find("\nkey <Space>\n"), std::string::npos) << "the keys before it were typed";
}

TEST(Chaining, AMalformedHandoverIsRefusedBeforeAnythingIsShown) {
    const console::StateRecord good = goodState();
    auto withField = [&](std::size_t index, console::StateField field) {
        auto record = good;
        record[index] = std::move(field);
        return record;
    };
    const std::string wellFormed = console::serializeHandover(handoverWithState(good));
    auto noFrontEnd = handoverWithState(good);
    noFrontEnd.carried.erase("console");
    auto badKeys = handoverWithState(good);
    badKeys.carried["keys"] = "4<Entr>";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not ours", "hello\n"},
        // Without its last line, END, and so without the end of what comes before it.
        {"truncated", wellFormed.substr(0, wellFormed.size() - 4)},
        {"no screen", "HANDOVER 1\nfrontend console headless\nfrontend trace " + handedOverFile("trace") +
                          "\nfrontend dump-text " + handedOverFile("text") + "\nEND\n"},
        {"field missing", console::serializeHandover(handoverWithState({good.begin(), good.end() - 1}))},
        {"wrong name",
         console::serializeHandover(handoverWithState(withField(0, {"foreground", int16_t(1)})))},
        {"text for a number",
         console::serializeHandover(handoverWithState(withField(1, {"normalBackground", std::string("7")})))},
        {"colour out of range",
         console::serializeHandover(handoverWithState(withField(2, {"highlightForeground", int16_t(16)})))},
        {"no front end", console::serializeHandover(noFrontEnd)},
        {"bad keys", console::serializeHandover(badKeys)},
    };
    for (const auto& [name, text] : cases) {
        const HandedOverRun run = runHandedOver(text);
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_TRUE(run.errors.find("hand-over") != std::string::npos ||
                    run.errors.find("package state") != std::string::npos ||
                    run.errors.find("key script") != std::string::npos)
            << name << ": " << run.errors;
        // The hand-over names the trace and the dump: nothing may have started to write them.
        EXPECT_EQ(run.trace, "") << name;
        EXPECT_EQ(run.text, "") << name;
    }
}

TEST(Chaining, AHandoverWithOptionsOfItsOwnIsRefused) {
    const std::string wellFormed = console::serializeHandover(handoverWithState(goodState()));
    for (const std::string options : {"--keys=/dev/null", "--dump-text=/dev/null", "--dump-png=/dev/null",
                                      "--trace=/dev/null", "--console=headless"}) {
        const HandedOverRun run = runHandedOver(wellFormed, options);
        EXPECT_EQ(run.status, 2) << options;
        EXPECT_NE(run.errors.find("--handover-fd takes no other option"), std::string::npos)
            << options << ": " << run.errors;
        EXPECT_EQ(run.trace, "") << options;
        EXPECT_EQ(run.text, "") << options;
    }
}

}  // namespace
}  // namespace programs
