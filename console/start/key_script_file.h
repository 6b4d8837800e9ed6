// Reading the key script given with --keys.
#pragma once

#include <string>

namespace console {

// The text of a key script file, "-" for standard input. Throws StartError when it cannot be
// read and KeyScriptError when it is longer than a chain of programs hands on.
std::string keyScriptFileText(const std::string& file);

}  // namespace console
