// The package's units as its programs know them: the package menu lists and starts them,
// and each unit's program runs under its name with its title.
#pragma once

#include <array>

#include "shell/unit_profile.h"

namespace shell {

struct UnitIdentity {
    const char* programName;      // the package's name for the unit, such as "NEWTON-UNIT"
    char packageMenuItem;         // the package menu's key that starts it
    const char* packageMenuText;  // the text of that item on the package menu
    UnitProfile profile;          // its menu's title, which its lesson shows too
    const char* summary;
};

inline constexpr UnitIdentity newtonUnit{
    "NEWTON-UNIT",
    '1',
    "   NEWTON'S METHOD",
    {"       N E W T O N ' S       M E T H O D        ", CreditAfterPrompt::Shown},
    "Newton's method for the real roots of a polynomial.",
};

inline constexpr UnitIdentity bisectionUnit{
    "BISECTION-UNIT",
    '2',
    "   THE BISECTION METHOD",
    {"       B I S E C T I O N     M E T H O D        ", CreditAfterPrompt::NotShown},
    "The bisection method for the real roots of a polynomial.",
};

// In the order of the package menu's items.
inline constexpr std::array<const UnitIdentity*, 2> packageUnits{&newtonUnit, &bisectionUnit};

}  // namespace shell
