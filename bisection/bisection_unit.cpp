/*
 * Joins the lesson data and the homework iteration to one workbench, whose shell and console both
 * use.
 */
#include "bisection/bisection_unit.h"

#include <utility>

#include "bisection/bisection_homework.h"
#include "bisection/bisection_lesson.h"
#include "shell/package_units.h"

namespace bisection {

// The class declares workbench before shell and console, so it exists when those references are
// bound to its members.
BisectionUnit::BisectionUnit(console::Console& programConsole, shell::PackageState handedIn)
    : workbench(programConsole, std::move(handedIn), shell::bisectionUnit.profile, bisectionHomework()),
      shell(workbench.shell),
      console(workbench.console) {}

void BisectionUnit::showLesson() { poly::showLessonPieces(workbench, bisectionLesson()); }

void BisectionUnit::doHomework() {
    workbench.doHomework([this] { return beginIteration(); });
}

}  // namespace bisection
