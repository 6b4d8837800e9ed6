// What one program of the package hands to the next when it chains: the state record,
// the screen as it stands, and what the front end carries along.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/exit_status.h"
#include "core/screen.h"
#include "session/carried_values.h"

namespace console {

struct StateField {
    std::string name;
    std::variant<int16_t, std::string> value;
    bool operator==(const StateField&) const = default;
};
// The package state as an ordered list of fields; the programs give it its meaning.
using StateRecord = std::vector<StateField>;

struct Handover {
    StateRecord state;
    Screen::State screen;
    // The front end's and the wrappers' settings, such as the remaining keys of a script.
    CarriedValues carried;
};

struct HandoverError : StartFailure {
    using StartFailure::StartFailure;
};

// Texts of the record are printable ASCII without a double quote, at most this long.
constexpr std::size_t longestStateText = 255;
// Whether a text is one the record carries; the command line takes no other display kind.
bool isStateText(const std::string& text);

std::string serializeHandover(const Handover& handover);
// Throws HandoverError naming what is wrong; accepts only a complete, well-formed hand-over.
Handover parseHandover(const std::string& text);

}  // namespace console
