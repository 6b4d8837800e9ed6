// The program bisection-unit, run by its own executable or by the site's one module.
#pragma once

namespace bisection {

int programMain(int argc, char** argv);

}  // namespace bisection
