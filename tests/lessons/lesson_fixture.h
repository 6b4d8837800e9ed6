// A unit's lesson on a console whose front end keeps the screen as it stood at every
// wait for a key, so that a test can look at each piece as the student saw it; the
// scripted console of the other tests keeps only the last screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bisection/bisection_lesson.h"
#include "bisection/bisection_unit.h"
#include "core/key_script.h"
#include "frontends/headless/headless_front_end.h"
#include "newton/newton_lesson.h"
#include "newton/newton_unit.h"
#include "session/console.h"
#include "support/screen_checks.h"

namespace lessons_testing {

enum class UnitKind { Newton, Bisection };

inline const char* unitName(UnitKind kind) { return kind == UnitKind::Newton ? "newton" : "bisection"; }

class RecordingFrontEnd : public console::HeadlessFrontEnd {
public:
    using HeadlessFrontEnd::HeadlessFrontEnd;
    void present(const console::Screen& screen) override { shots.push_back(screen); }
    // shots[k] is the screen just before key k of the script was read.
    std::vector<console::Screen> shots;
};

class LessonRun {
public:
    LessonRun(UnitKind kind, const std::string& script) : kind_(kind) {
        console::HeadlessSettings settings;
        settings.keys = console::parseKeyScript(script);
        frontEnd_ = std::make_unique<RecordingFrontEnd>(std::move(settings));
        console_ = std::make_unique<console::Console>(*frontEnd_, screen_);
        const auto state = shell::defaultPackageState("C");
        if (kind == UnitKind::Newton) {
            auto unit = std::make_unique<newton::NewtonUnit>(*console_, state);
            workbench_ = &unit->workbench;
            unit_ = std::move(unit);
        } else {
            auto unit = std::make_unique<bisection::BisectionUnit>(*console_, state);
            workbench_ = &unit->workbench;
            unit_ = std::move(unit);
        }
        // As start-up leaves the unit.
        workbench_->shell.buildBlanks();
        workbench_->shell.buildKeySetTable();
    }

    // True when the lesson returned, false when the keys ran out first.
    bool showLesson() {
        try {
            unit_->showLesson();
            return true;
        } catch (const console::ProgramEnd&) {
            return false;
        }
    }

    const poly::Lesson& lesson() const {
        return kind_ == UnitKind::Newton ? newton::newtonLesson() : bisection::bisectionLesson();
    }
    int16_t pieceCount() const { return int16_t(lesson().pieces.size()); }
    poly::Workbench& unit() { return *workbench_; }
    const poly::Workbench& unit() const { return *workbench_; }
    const console::Screen& screen() const { return screen_; }
    const std::vector<console::Screen>& shots() const { return frontEnd_->shots; }

private:
    UnitKind kind_;
    console::Screen screen_;
    std::unique_ptr<RecordingFrontEnd> frontEnd_;
    std::unique_ptr<console::Console> console_;
    std::unique_ptr<shell::UnitWork> unit_;
    poly::Workbench* workbench_ = nullptr;
};

// The keys that go on through the first `pieces` continue questions.
inline std::string spaces(int pieces) { return std::string(std::size_t(pieces), ' '); }

// The pixel rows above the prompt line: the frame, the title and the body.
constexpr int16_t aboveThePromptLine = 176;

using testing_support::firstPixelDifference;
using testing_support::holdsLine;
using testing_support::rowText;

}  // namespace lessons_testing
