// Picks the soak's next key from what the unit is asking: mostly a key the question
// accepts, steered so that the units go deep into lessons, graphs and iterations, mixed
// with refused keys, function and cursor keys, Esc, Backspace and stray bytes.
#pragma once

#include <cstdint>
#include <random>

#include "core/key.h"
#include "poly/workbench.h"
#include "shell/shell.h"

namespace soak {

class KeyChooser {
public:
    explicit KeyChooser(std::uint32_t seed) : random_(seed) {}

    console::Key next(const shell::Shell& unit);
    console::Key next(const poly::Workbench& unit) { return next(unit.shell); }

private:
    bool chance(double probability) {
        return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability;
    }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    console::Key noise(const shell::Shell& unit);
    console::Key accepted(const shell::Shell& unit);
    console::Key digit();
    console::Key number(const shell::Shell& unit);
    console::Key letter(char capital);
    console::Key anyAccepted(const shell::Shell& unit);

    std::mt19937 random_;
};

// Whether the unit's current key set takes this key, by the rule of the key reader.
bool acceptedBy(const shell::Shell& unit, console::Key key);

}  // namespace soak
