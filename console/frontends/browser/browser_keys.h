// The page's key events as console keys. Kept apart from the page so that it builds and
// is tested natively too.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/key.h"

namespace console {

// The key of a DOM KeyboardEvent's `key` value, or nothing for a key the programs never
// see (a modifier alone, a dead key, a character outside printable ASCII).
std::optional<Key> keyOfDomKey(std::string_view domKey);

// The keys of a key script the page begins with (its `keys` parameter, a recording opened),
// named in a failure as `source`. One longer than a key script may be is refused whole, as a
// script file is. Throws KeyScriptError.
std::vector<Key> keysOfPage(std::string_view script, const char* source);

}  // namespace console
