// The command line of every program of the package, as its options leave it (option_table.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/start_failures.h"

namespace console {

// The front end chosen when none is named: the first of those that can run here.
constexpr const char* automaticConsole = "auto";

struct CommandLine {
    std::string console = automaticConsole;  // automaticConsole or a front end's name
    std::optional<std::string> displayKind;
    std::optional<std::string> keysFile;
    std::optional<std::string> dumpTextFile;
    std::optional<std::string> dumpPngFile;
    std::optional<std::string> dumpPictureFile;
    std::optional<std::string> traceFile;
    std::optional<std::string> recordFile;
    std::optional<std::string> transcriptFile;
    std::optional<std::string> animationFile;
    std::optional<int> keyDelayMilliseconds;
    std::optional<std::string> scaling;  // "even" or "nearest"
    bool visibleBell = false;
    std::optional<int> handoverDescriptor;
    bool help = false;
    bool version = false;
};

// Throws CommandLineError naming the offending argument.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace console
