// The named sets of keys that decide which keys a question accepts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/key.h"

namespace shell {

enum KeySetName : int16_t {
    SpaceOrOne = 1,
    NoOrYes,
    SpaceOrM,
    OneOrM,
    SpaceOnly,
    OneToFour,
    WholeNumber,
    SpaceOneOrE,
    PlusOrMinus,
    SignedDecimal,
    SpaceOrE,
    // The package menu's own set, the keys of its items, after the units' eleven; only the
    // package menu fills its row.
    PackageItems,
};

struct KeySet {
    int16_t low = 0;
    int16_t high = 0;
    std::string chars;
    int16_t extendedLow = 0;
    int16_t extendedHigh = 0;
    std::string extendedChars;
    int16_t foldCase = 0;
    bool operator==(const KeySet&) const = default;
};

// Indexed by the set's name: rows 1 to 11 are the units', row 12 the package menu's; row 0
// is unused so that a set's number is its index.
using KeySetTable = std::array<KeySet, 13>;

// The keys a set accepts, to offer them on a screen without a keyboard: the characters in
// the order of their codes, a small letter only where its capital is not taken, then the
// space bar, Backspace, Esc and Enter, then function and cursor keys.
std::vector<console::Key> acceptedKeysOf(const KeySet& set);

}  // namespace shell
