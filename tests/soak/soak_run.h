// Runs a unit under the soak's keys, starting it again each time it ends or chains,
// until the keys or the time are used up or an invariant breaks.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "poly/workbench.h"
#include "shell/package_units.h"
#include "shell/unit_work.h"
#include "soak_front_end.h"

namespace soak {

struct SoakSettings {
    std::uint32_t seed = 1;
    long keys = 200000;
    std::chrono::seconds time{300};
};

// SOAK_SEED, SOAK_KEYS (per unit) and SOAK_SECONDS (per unit) override the defaults.
SoakSettings settingsFromEnvironment();
// How to run this soak again, for the failure message.
std::string rerunText(const SoakSettings& settings);

// A unit as the soak starts it: its work, and the workbench the front end watches.
struct SoakUnit {
    std::unique_ptr<shell::UnitWork> work;
    poly::Workbench* workbench = nullptr;
};

using UnitMaker = std::function<SoakUnit(console::Console&, shell::PackageState)>;

// A unit of the class Unit, which holds its workbench.
template <class Unit>
SoakUnit makeSoakUnit(console::Console& console, shell::PackageState state) {
    auto unit = std::make_unique<Unit>(console, std::move(state));
    poly::Workbench* workbench = &unit->workbench;
    return {std::move(unit), workbench};
}

struct SoakResult {
    long keys = 0;
    long runs = 0;
    long chains = 0;
    long beeps = 0;
    std::chrono::steady_clock::duration slowestKey{};
    std::string slowestKeyQuestion;
    std::set<std::string> questionsAsked;
    std::string fault;
};

SoakResult runSoak(const SoakSettings& settings, const shell::UnitIdentity& identity,
                   const UnitMaker& makeUnit, const UnitCheck& unitCheck = {});

}  // namespace soak
