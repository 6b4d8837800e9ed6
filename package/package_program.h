// The program tarvelin, the package menu, run by its own executable or by the site's one
// module.
#pragma once

namespace package {

int programMain(int argc, char** argv);

}  // namespace package
