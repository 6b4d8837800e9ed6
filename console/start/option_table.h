// The options every program of the package takes, each once: its name, its value, its help
// and what it may stand beside. The command line's checks, --help and the shell's
// completion are all read from this table, so that an option is added by adding its row.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "start/command_line.h"

namespace console {

// What follows an option.
enum class OptionValue {
    None,    // nothing: a switch, as --help
    Text,    // any text, the empty one too
    File,    // a file name, never empty
    Number,  // digits, which the row's take reads
    Choice,  // one of the row's choices
};

// The front ends an option is for; given with another, the line is refused.
enum class OptionFrontEnds { Any, HeadlessOnly, NotHeadless };

// A program started by another of the package runs with what the hand-over brings, so an
// option that would change it may not stand beside --handover-fd.
enum class BesideHandover { Refused, Taken };

// Who gives the option: only the programs pass --handover-fd, so the shell does not offer it.
enum class GivenBy { Person, ProgramsOnly };

struct OptionRow;
// Stores the value in the line; throws CommandLineError for a value the option does not take.
using TakeValue = void (*)(const OptionRow& row, CommandLine& line, const std::string& value);

struct OptionRow {
    std::string name;  // without the two dashes
    char letter = 0;   // the single-letter form, as 'h' for -h, or 0
    OptionValue value = OptionValue::None;
    // The value as the usage shows it, as "FILE" or "even|nearest".
    std::string valueName = {};
    // What a missing or wrong value lacks, as "a file name" or "even or nearest".
    std::string needs = {};
    // The lines of its help, as the usage shows them beside the option.
    std::string help = {};
    std::vector<std::string> choices = {};      // for a choice: every value it takes
    std::vector<std::string> suggestions = {};  // for a text: the values the shell offers
    TakeValue take = nullptr;
    OptionFrontEnds frontEnds = OptionFrontEnds::Any;
    // An option it needs beside it, as --key-delay needs --keys, or empty.
    std::string needsOption = {};
    BesideHandover besideHandover = BesideHandover::Refused;
    // What the program before hands over in its place, for the refusal beside --handover-fd.
    std::string handedOver = {};
    GivenBy givenBy = GivenBy::Person;
};

// In the order the usage shows them.
std::span<const OptionRow> optionTable();

// "auto, terminal, window or headless": words as a sentence names them, the last after "or"
// (or the given word).
std::string wordsAsSentence(const std::vector<std::string>& words, const std::string& last = "or");

// A refusal of the command line, with the way to the usage.
CommandLineError commandLineRefusal(const std::string& message);

}  // namespace console
