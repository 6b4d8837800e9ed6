// A console with a headless front end and a shell around it, driven by a key script.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "console.h"
#include "headless_front_end.h"
#include "key_script.h"
#include "shell.h"

namespace shell {

class ShellFixture : public ::testing::Test {
protected:
    // Builds a shell that will type these keys, with the constants and key sets of start-up.
    void start(const std::string& script, PackageState state = defaultPackageState("C"),
               UnitProfile profile = {"       N E W T O N ' S       M E T H O D        ", CreditAfterPrompt::Shown}) {
        tracePath = ::testing::TempDir() + "shell_trace_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        std::remove(tracePath.c_str());
        console::HeadlessSettings settings;
        settings.keys = console::parseKeyScript(script);
        settings.traceFile = tracePath;
        frontEnd = std::make_unique<console::HeadlessFrontEnd>(settings);
        console = std::make_unique<console::Console>(*frontEnd, screen);
        shell = std::make_unique<Shell>(*console, std::move(state), std::move(profile));
        shell->buildBlanks();
        shell->buildKeySetTable();
    }

    // Runs a routine until it returns or the keys run out; true when it returned.
    template <class Routine>
    bool run(Routine routine) {
        try {
            routine();
            return true;
        } catch (const console::ProgramEnd&) {
            return false;
        }
    }

    std::string rowText(int16_t row) const {
        std::string text;
        for (int16_t column = 1; column <= 80; ++column) {
            const auto code = screen.codeAt(row, column);
            text += code == 0 ? ' ' : char(code);
        }
        return text;
    }

    std::string trace() const {
        std::ifstream in(tracePath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int beeps() const {
        const std::string text = trace();
        int count = 0;
        for (std::size_t at = text.find("beep\n"); at != std::string::npos; at = text.find("beep\n", at + 1)) ++count;
        return count;
    }

    console::Screen screen;
    std::unique_ptr<console::HeadlessFrontEnd> frontEnd;
    std::unique_ptr<console::Console> console;
    std::unique_ptr<Shell> shell;
    std::string tracePath;
};

}  // namespace shell
