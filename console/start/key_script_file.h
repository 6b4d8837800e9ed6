// Reading the key script given with --keys.
#pragma once

#include <string>
#include <vector>

#include "core/key.h"

namespace console {

// The text of a key script file, "-" for standard input. Throws StartError when it cannot be
// read and KeyScriptError when it is longer than a chain of programs hands on.
std::string keyScriptFileText(const std::string& file);
// Its keys. Throws StartError as keyScriptFileText does, and KeyScriptError for a fault of the
// script, which says where the key names are listed.
std::vector<Key> keysOfScriptFile(const std::string& file);

}  // namespace console
