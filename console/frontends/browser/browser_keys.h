// The page's key events as console keys. Kept apart from the page so that it builds and
// is tested natively too.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/key.h"

namespace console {

// The key of a DOM KeyboardEvent's `key` value: unlistedKey for one the console has no name
// for (a character beyond ASCII, a key such as PrintScreen), nothing for what is no key of
// its own (a modifier alone, a dead key, a key the browser could not tell).
std::optional<Key> keyOfDomKey(std::string_view domKey);

// The keys of the page's `keys` parameter, a key script. One longer than a key script may be
// is refused whole, as a script file is. Throws KeyScriptError.
std::vector<Key> keysOfAddress(std::string_view script);

}  // namespace console
