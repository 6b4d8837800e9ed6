// The Newton unit: its lesson and its homework iteration, over the workbench it holds and
// the derivative beside it.
#pragma once

#include <array>
#include <cstdint>

#include "newton/newton_iteration.h"
#include "poly/derivative.h"
#include "poly/workbench.h"
#include "shell/unit_work.h"

namespace newton {

class NewtonUnit : public shell::UnitWork {
public:
    NewtonUnit(console::Console& programConsole, shell::PackageState handedIn);

    void showLesson() override;
    void doHomework() override;

    // The homework's iteration: Newton steps from a typed guess, computed at once, then
    // replayed with their tangents on a graph; it returns where the homework goes on.
    poly::HomeworkPoint beginIteration();
    NewtonPoint takeGuess();
    NewtonPoint computeSteps();
    NewtonPoint noConvergence();
    NewtonPoint chooseGraphInterval();
    NewtonPoint drawGraph();
    NewtonPoint replayStep();
    NewtonPoint replayFlatTangent();
    NewtonPoint replayRoot();
    NewtonPoint replayTangent();
    NewtonPoint afterReplay();
    NewtonPoint iterationOverflow();
    // guessColumn[guessNumber] on the graph now shown; an arithmetic error sets overflowFlag.
    void computeGuessColumn();

    poly::Workbench workbench;
    poly::Derivative derivative;
    // The shell and the console, as the workbench holds them.
    shell::Shell& shell;
    console::Console& console;

    // Indices from 1, as the steps count; element 0 is not used.
    std::array<console::Single, newtonSteps + 2> guess{};
    std::array<console::Single, newtonSteps + 1> valueAt{};
    std::array<console::Single, newtonSteps + 1> slopeAt{};
    std::array<int16_t, newtonSteps + 2> guessColumn{};
    int16_t stepIndex = 0;
    int16_t shownStep = 0;
    int16_t guessNumber = 1;  // the guess whose column computeGuessColumn finds
    NewtonPoint newtonPoint = NewtonPoint::TakeGuess;
    poly::HomeworkPoint pointAfterIteration = poly::HomeworkPoint::EndOfHomework;
};

}  // namespace newton
