// The record the package menu program and the units hand each other when they chain.
#pragma once

#include <cstdint>
#include <string>

#include "session/handover.h"

namespace shell {

struct PackageState {
    int16_t normalForeground = 7;
    int16_t normalBackground = 0;
    int16_t highlightForeground = 0;
    int16_t highlightBackground = 7;
    // The package menu's own fields; the units carry them through unchanged.
    int16_t borderColour = 0;
    int16_t lastChoice = 0;
    int16_t unitsStarted = 0;
    int16_t soundOn = -1;
    int16_t packageVersion = 1;
    std::string displayKind = "C";
    std::string selectPromptShown;
    int16_t returnCount = 0;
    std::string packageName = "TARVELIN";

    bool operator==(const PackageState&) const = default;

    console::StateRecord record() const;
    // Throws console::HandoverError when the record is not a package state.
    static PackageState fromRecord(const console::StateRecord& record);
};

// The state the package menu starts with for a display kind; a unit started on its own
// begins with it too.
PackageState defaultPackageState(const std::string& displayKind);

}  // namespace shell
