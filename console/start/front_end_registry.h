// The front ends a program can run with: each registers its name, whether it can run here
// and how it is made from its settings. Program start-up chooses among them by name or,
// for --console=auto, by trying those that can run here in their order.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "session/carried_values.h"
#include "session/front_end.h"
#include "session/handover.h"
#include "start/command_line.h"

namespace console {

// What a front end is made from: the command line of a program started on its own, or the
// values the program before carried (empty for a program started on its own).
struct FrontEndStart {
    const CommandLine& line;
    const CarriedValues& carried;
    // The keys of the command line's key script, read before anything else was started.
    const std::vector<Key>& scriptKeys;
    // The screen the program before handed over, as it still shows; null for a program
    // started on its own.
    const Screen::State* handedOverScreen = nullptr;
};

// How a key script given with --keys reaches the program.
enum class KeysGiven {
    AsInput,     // the front end types it itself: it is the whole input
    AsReplayed,  // played through the front end before the keyboard takes over
};

// Whether the front end uses standard input and output, which then nothing else may use.
enum class StandardStreams { Free, Taken };

struct FrontEndEntry {
    std::string_view name;  // as --console and the hand-over name it
    // Throws CommandLineError, FrontEndUnavailable, HandoverError or KeyScriptError when it
    // cannot start. Null when this program was built without it.
    std::unique_ptr<FrontEnd> (*make)(const FrontEndStart& start);
    // For --console=auto, tried from the smallest rank up; 0: never chosen automatically.
    int automaticRank;
    // Whether it can run here, as far as can be told before it is made.
    bool (*runsHere)();
    KeysGiven keysGiven;
    StandardStreams standardStreams;
};

// In the order the usage names them.
std::span<const FrontEndEntry> frontEndRegistry();
// Null for a name no front end has.
const FrontEndEntry* registeredFrontEnd(std::string_view name);
// The refusal of a hand-over naming a front end that is not registered.
HandoverError unregisteredFrontEndError(const std::string& name);
// Why --console=auto found nothing to run in.
std::string nothingToRunInMessage();

}  // namespace console
