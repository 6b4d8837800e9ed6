// The program newton-unit, run by its own executable or by the site's one module.
#pragma once

namespace newton {

int programMain(int argc, char** argv);

}  // namespace newton
