// Key scripts: every character is one key as typed, "<Name>" a named key, "<Pause 2.5>" a
// pause that holds the screen, line ends ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/exit_status.h"
#include "core/key.h"

namespace console {

struct KeyScriptError : StartFailure {
    using StartFailure::StartFailure;
};

// The longest key script a program reads, in bytes: what is left of it when the program
// chains is handed over whole (see largestHandover).
constexpr std::size_t longestKeyScript = std::size_t(1) << 20;
// The most bytes one byte of a script becomes when the keys left are handed over: a blank
// is written back as "<Space>".
constexpr std::size_t longestKeyNameOfOneByte = 7;

// Throws KeyScriptError for a script of more than longestKeyScript bytes, naming where it
// comes from (a file's name as shown, "standard input").
void checkKeyScriptLength(std::size_t bytes, const std::string& source);
// Throws KeyScriptError naming the line and column of the first fault.
std::vector<Key> parseKeyScript(std::string_view script);
// The script that types these keys; parsing it gives the same keys back.
std::string keyScriptOf(const std::vector<Key>& keys);

}  // namespace console
