// The bisection unit: its lesson and its homework iteration, over the workbench it holds.
#pragma once

#include <cstdint>

#include "bisection/bisection_point.h"
#include "poly/workbench.h"
#include "shell/unit_work.h"

namespace bisection {

class BisectionUnit : public shell::UnitWork {
public:
    BisectionUnit(console::Console& programConsole, shell::PackageState handedIn);

    void showLesson() override;
    void doHomework() override;

    // The homework's iteration: a typed subinterval with a sign change, halved one step
    // per key; it returns where the homework goes on.
    poly::HomeworkPoint beginIteration();
    BisectionPoint askSubinterval();
    BisectionPoint evaluateEnds();
    BisectionPoint testSigns();
    BisectionPoint confirmSubinterval();
    BisectionPoint graphSubinterval();
    BisectionPoint halvingStep();
    BisectionPoint rootFound();
    BisectionPoint askAnotherStep();
    BisectionPoint subintervalOverflow();

    poly::Workbench workbench;
    // The shell and the console, as the workbench holds them.
    shell::Shell& shell;
    console::Console& console;

    console::Single leftEnd;
    console::Single rightEnd;
    console::Single leftValue;
    console::Single rightValue;
    console::Single midpoint;
    console::Single midValue;
    int16_t stepCount = 0;
    BisectionPoint bisectionPoint = BisectionPoint::AskSubinterval;
    poly::HomeworkPoint pointAfterIteration = poly::HomeworkPoint::EndOfHomework;
};

}  // namespace bisection
