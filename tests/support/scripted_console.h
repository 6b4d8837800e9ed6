// A console with a headless front end that types a key script, traced, for
// tests that drive routines of any layer and then look at the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/key_script.h"
#include "frontends/headless/headless_front_end.h"
#include "session/console.h"
#include "wrappers/trace.h"

namespace testing_support {

class ScriptedConsole {
public:
    explicit ScriptedConsole(const std::string& script) {
        tracePath_ = ::testing::TempDir() + "trace_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                     std::to_string(++serial_) + ".txt";
        std::remove(tracePath_.c_str());
        console::HeadlessSettings settings;
        settings.keys = console::parseKeyScript(script);
        frontEnd_ = std::make_unique<console::Trace>(
            std::make_unique<console::HeadlessFrontEnd>(std::move(settings)), tracePath_);
        console_ = std::make_unique<console::Console>(*frontEnd_, screen);
    }

    console::Console& console() { return *console_; }

    // Runs a routine until it returns or the keys run out; true when it returned.
    template <class Routine>
    static bool run(Routine routine) {
        try {
            routine();
            return true;
        } catch (const console::ProgramEnd&) {
            return false;
        }
    }

    // The characters shown on a row (on the graphics screen those last printed, 0 as blank).
    std::string rowText(int16_t row) const {
        std::string text;
        for (int16_t column = 1; column <= 80; ++column) {
            const auto code = screen.codeAt(row, column);
            text += code == 0 ? ' ' : char(code);
        }
        return text;
    }

    std::string trace() const {
        std::ifstream in(tracePath_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int count(const std::string& line) const {
        const std::string text = trace();
        int found = 0;
        for (std::size_t at = text.find(line + "\n"); at != std::string::npos;
             at = text.find(line + "\n", at + 1))
            if (at == 0 || text[at - 1] == '\n') ++found;
        return found;
    }
    int beeps() const { return count("beep"); }

    console::Screen screen;

private:
    static inline int serial_ = 0;
    std::string tracePath_;
    std::unique_ptr<console::Trace> frontEnd_;
    std::unique_ptr<console::Console> console_;
};

}  // namespace testing_support
