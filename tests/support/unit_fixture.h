// A scripted console and what a test drives on it, built as start-up leaves a unit (blank
// texts and key sets made): a shell alone, a workbench, which holds its shell, or a whole
// unit, which holds its workbench.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/package_units.h"
#include "shell/shell.h"
#include "support/screen_checks.h"
#include "support/scripted_console.h"

namespace testing_support {

// The shell of what a test drives.
template <class Unit>
shell::Shell& shellOf(Unit& unit) {
    if constexpr (std::is_same_v<Unit, shell::Shell>) {
        return unit;
    } else {
        return unit.shell;
    }
}

// The workbench of a unit, or the workbench itself.
template <class Unit>
auto& workbenchOf(Unit& unit) {
    if constexpr (requires { unit.workbench; }) {
        return unit.workbench;
    } else {
        return unit;
    }
}

template <class Unit>
class UnitFixture : public ::testing::Test {
protected:
    // Unit on a console that types the script, made from the package state and what else
    // its constructor takes; a shell or a workbench alone gets the Newton unit's profile
    // unless it is given one.
    template <class... More>
    void start(const std::string& script, shell::PackageState state = shell::defaultPackageState("C"),
               More&&... more) {
        unit.reset();
        scripted = std::make_unique<ScriptedConsole>(script);
        console = &scripted->console();
        if constexpr (std::is_constructible_v<Unit, console::Console&, shell::PackageState, More...>) {
            unit = std::make_unique<Unit>(*console, std::move(state), std::forward<More>(more)...);
        } else {
            unit = std::make_unique<Unit>(*console, std::move(state), shell::newtonUnit.profile,
                                          std::forward<More>(more)...);
        }
        shell().buildBlanks();
        shell().buildKeySetTable();
    }

    // As start, and on the homework's graphics screen, for routines called one by one.
    void startOnGraphicsScreen(const std::string& script) {
        start(script);
        workbench().prepareGraphicsScreen();
    }

    // The whole homework from its start; true when it went back to the menu, false when it
    // waits for a key.
    bool runHomework(const std::string& script) {
        start(script);
        return run([&] { unit->doHomework(); });
    }

    // The polynomial, from the constant term up, as no typed answer could give it.
    void setPolynomial(const std::vector<float>& coefficients) {
        auto& polynomial = workbench().polynomial;
        polynomial.degree = int16_t(coefficients.size() - 1);
        for (std::size_t i = 0; i < coefficients.size(); ++i) polynomial.coeff[i] = coefficients[i];
    }

    // Runs a routine until it returns or the keys run out; true when it returned.
    template <class Routine>
    bool run(Routine routine) {
        return ScriptedConsole::run(routine);
    }

    shell::Shell& shell() { return shellOf(*unit); }
    const shell::Shell& shell() const { return shellOf(*unit); }
    auto& workbench() { return workbenchOf(*unit); }
    const auto& workbench() const { return workbenchOf(*unit); }

    std::string rowText(int16_t row) const { return scripted->rowText(row); }
    std::string trace() const { return scripted->trace(); }
    int beeps() const { return scripted->beeps(); }
    const console::Screen& screen() const { return scripted->screen; }
    bool lit(int16_t x, int16_t y) const { return scripted->screen.pixel(x, y); }
    bool plotAreaDark() const { return testing_support::plotAreaDark(scripted->screen); }
    bool holdsLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
        return testing_support::holdsLine(scripted->screen, x1, y1, x2, y2);
    }
    // The pixel row of the last plot's curve in a column.
    int16_t curveRow(int16_t column) const { return workbench().sampleTable.plotRow[std::size_t(column)]; }

    std::unique_ptr<ScriptedConsole> scripted;
    console::Console* console = nullptr;
    std::unique_ptr<Unit> unit;
};

}  // namespace testing_support
