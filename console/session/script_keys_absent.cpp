// A web page's programs chain through the page's storage, which holds no files: a key
// script's keys go on as a script there.
#include "session/script_keys.h"

namespace console {

Key ScriptKeys::fileKeyAt(std::size_t index) { return keys_[index]; }

std::optional<ScriptKeys> ScriptKeys::readFile(const CarriedValues&, const std::string&) {
    return std::nullopt;
}

void ScriptKeys::writeFile() {}

void ScriptKeys::closeFile() {}

}  // namespace console
