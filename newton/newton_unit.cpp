#include "newton/newton_unit.h"

#include <utility>

#include "newton/newton_homework.h"
#include "newton/newton_lesson.h"
#include "shell/package_units.h"

namespace newton {

NewtonUnit::NewtonUnit(console::Console& programConsole, shell::PackageState handedIn)
    : workbench(programConsole, std::move(handedIn), shell::newtonUnit.profile, newtonHomework()),
      derivative(workbench),
      shell(workbench.shell),
      console(workbench.console) {}

void NewtonUnit::showLesson() { poly::showLessonPieces(workbench, newtonLesson()); }

void NewtonUnit::doHomework() {
    workbench.doHomework([this] { return beginIteration(); });
}

}  // namespace newton
