// A question as the prompt routines ask it: its text, the keys it takes, and the field its
// answer is typed into. A one-key question, the most common, needs only its text and set.
#pragma once

#include <cstdint>
#include <string>

#include "shell/key_sets.h"
#include "shell/screen_layout.h"

namespace shell {

struct Question {
    std::string promptText;
    KeySetName keySet = SpaceOrOne;
    int16_t fieldColumn = oneKeyColumn;
    int16_t fieldWidth = 1;
};

}  // namespace shell
