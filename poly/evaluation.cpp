#include <utility>

#include "poly/workbench.h"

namespace poly {

Workbench::Workbench(console::Console& programConsole, shell::PackageState handedIn,
                     shell::UnitProfile unitProfile, HomeworkProfile unitHomework)
    : shell(programConsole, std::move(handedIn), unitProfile),
      console(programConsole),
      promptText(shell.promptText),
      homework(std::move(unitHomework)) {
    console.setReadingLayout(homeworkReadingLayout());
}

void Workbench::evaluatePolynomial() {
    const int16_t degree = polynomial.degree;
    evaluation.pValue = polynomial.coeff[std::size_t(degree)];
    // Horner's scheme, highest power first; the first overflowing operation ends it. The sum
    // is kept in a local that the trap never reads, so that it stays in a register, and an
    // overflow leaves pValue at its first, partial value.
    const bool completed = console::runGuarded([&] {
        Single value = evaluation.pValue;
        const Single x = evaluation.evalX;
        for (int16_t i = int16_t(degree - 1); i >= 0; --i)
            value = value * x + polynomial.coeff[std::size_t(i)];
        evaluation.pValue = value;
    });
    if (!completed) evaluation.overflowFlag = "Y";
}

}  // namespace poly
