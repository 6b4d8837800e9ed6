// The options every program of the package takes.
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
    std::optional<std::string> traceFile;
    std::optional<std::string> recordFile;
    std::optional<std::string> transcriptFile;
    std::optional<int> keyDelayMilliseconds;
    std::optional<std::string> scaling;  // "even" or "nearest"
    std::optional<int> handoverDescriptor;
    bool help = false;
    bool version = false;
};

// The text of a key script file, "-" for standard input. Throws StartError when it cannot be read.
std::string keyScriptFileText(const std::string& file);

// Throws CommandLineError naming the offending argument.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText(const std::string& executable, const std::string& summary);

}  // namespace console
