#pragma once

#include <cstdint>

#include "bisection_point.h"
#include "workbench.h"

namespace bisection {

class BisectionUnit : public poly::Workbench {
public:
    BisectionUnit(console::Console& console, shell::PackageState packageState);

    void showLesson() override;

    // The homework's iteration: a typed subinterval with a sign change, halved one step
    // per key; it returns where the homework goes on.
    poly::HomeworkPoint beginIteration() override;
    BisectionPoint askSubinterval();
    BisectionPoint evaluateEnds();
    BisectionPoint testSigns();
    BisectionPoint confirmSubinterval();
    BisectionPoint graphSubinterval();
    BisectionPoint halvingStep();
    BisectionPoint rootFound();
    BisectionPoint askAnotherStep();
    BisectionPoint subintervalOverflow();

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
