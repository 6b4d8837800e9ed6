// What stops a program before its session starts, and the key delay, which the command line
// and the hand-over both carry: front ends and wrappers below the start-up take these too.
#pragma once

#include <optional>
#include <string>

#include "core/decimal_digits.h"
#include "core/exit_status.h"

namespace console {

constexpr int defaultKeyDelayMilliseconds = 300;
constexpr int longestKeyDelayMilliseconds = 60000;

struct CommandLineError : StartFailure {
    using StartFailure::StartFailure;
};

// The chosen front end cannot start here, as a window without a display; chosen
// automatically, the next that can run here is tried.
struct FrontEndUnavailable : CommandLineError {
    using CommandLineError::CommandLineError;
};

// The program cannot start with what it was given, as a key script that cannot be read.
struct StartError : StartFailure {
    using StartFailure::StartFailure;
};

// A key delay as given on the command line or carried in a hand-over, if it is one.
inline std::optional<int> keyDelayOf(const std::string& text) {
    const auto delay = decimalValue(text, 5);
    if (delay && *delay > longestKeyDelayMilliseconds) return std::nullopt;
    return delay;
}

}  // namespace console
