// A unit's lesson on a console whose front end keeps the screen as it stood at every
// wait for a key, so that a test can look at each piece as the student saw it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bisection_lesson.h"
#include "bisection_unit.h"
#include "console.h"
#include "headless_front_end.h"
#include "key_script.h"
#include "newton_lesson.h"
#include "newton_unit.h"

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
        frontEnd_ = std::make_unique<RecordingFrontEnd>(settings);
        console_ = std::make_unique<console::Console>(*frontEnd_, screen_);
        const auto state = shell::defaultPackageState("C");
        if (kind == UnitKind::Newton) {
            unit_ = std::make_unique<newton::NewtonUnit>(*console_, state);
        } else {
            unit_ = std::make_unique<bisection::BisectionUnit>(*console_, state);
        }
        unit_->buildBlanks();
        unit_->buildKeySetTable();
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
    poly::Workbench& unit() { return *unit_; }
    const poly::Workbench& unit() const { return *unit_; }
    const console::Screen& screen() const { return screen_; }
    const std::vector<console::Screen>& shots() const { return frontEnd_->shots; }

private:
    UnitKind kind_;
    console::Screen screen_;
    std::unique_ptr<RecordingFrontEnd> frontEnd_;
    std::unique_ptr<console::Console> console_;
    std::unique_ptr<poly::Workbench> unit_;
};

// The keys that go on through the first `pieces` continue questions.
inline std::string spaces(int pieces) { return std::string(std::size_t(pieces), ' '); }

// The pixel rows above the prompt line: the frame, the title and the body.
constexpr int16_t aboveThePromptLine = 176;

// The first (x, y) where two screens differ in pixel rows fromY to toY - 1, or "" when
// they agree.
inline std::string firstPixelDifference(const console::Screen& a, const console::Screen& b, int16_t fromY = 0,
                                        int16_t toY = console::pixelHeight) {
    for (int16_t y = fromY; y < toY; ++y)
        for (int16_t x = 0; x < console::pixelWidth; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return "";
}

inline std::string rowText(const console::Screen& screen, int16_t row) {
    std::string text;
    for (int16_t column = 1; column <= console::textColumns; ++column) {
        const auto code = screen.codeAt(row, column);
        text += code == 0 ? ' ' : char(code);
    }
    return text;
}

// True when every pixel of the line is lit on the screen.
inline bool holdsLine(const console::Screen& screen, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    console::Screen line;
    line.setGraphicsMode();
    line.drawLine(x1, y1, x2, y2);
    for (int16_t y = 0; y < console::pixelHeight; ++y)
        for (int16_t x = 0; x < console::pixelWidth; ++x)
            if (line.pixel(x, y) && !screen.pixel(x, y)) return false;
    return true;
}

}  // namespace lessons_testing
