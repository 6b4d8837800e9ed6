// The options every program of the package takes, each once: its name, its value, its help
// and what it may stand beside. The command line's checks, --help and the shell's
// completion are all read from this table, so that an option is added by adding its row.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "start/command_line.h"

namespace console {

// What follows an option, and so how it is checked.
enum class OptionValue {
    None,       // nothing: a switch, as --help
    StateText,  // a text the package state carries from program to program, the empty one too
    File,       // a file name, never empty
    Number,     // decimal digits, up to the row's largest
    Choice,     // one of the row's choices
    FrontEnd,   // a registered front end's name, or automaticConsole
};

// The front ends an option is for; given with another, the line is refused.
enum class OptionFrontEnds { Any, HeadlessOnly, NotHeadless };

// A program started by another of the package runs with what the hand-over brings, so an
// option that would change it may not stand beside --handover-fd.
enum class BesideHandover { Refused, Taken };

// Who gives the option: only the programs pass --handover-fd, so the shell does not offer it.
enum class GivenBy { Person, ProgramsOnly };

// A constant, so that a program carries the table as data rather than the code that builds it.
struct OptionRow {
    const char* name;  // without the two dashes
    char letter = 0;   // the single-letter form, as 'h' for -h, or 0
    OptionValue value = OptionValue::None;
    // The value as the usage shows it, as "FILE"; a choice shows its choices.
    const char* valueName = "";
    // What a missing or wrong value lacks, as "a file name"; a choice names its choices.
    const char* needs = "";
    // The lines of its help, as the usage shows them beside the option.
    const char* help = "";
    // A choice's values, or the values the shell offers for a text; between bars.
    const char* choices = "";
    // Where the value goes: a switch's flag, a number, or any other value's text. The front
    // end named by --console goes to CommandLine::console.
    bool CommandLine::*flag = nullptr;
    std::optional<int> CommandLine::*number = nullptr;
    std::optional<std::string> CommandLine::*text = nullptr;
    // For a number: the most digits and the largest value taken.
    std::size_t digits = 0;
    int largest = 0;
    OptionFrontEnds frontEnds = OptionFrontEnds::Any;
    // An option it needs beside it, as --key-delay needs --keys, or none.
    const char* needsOption = "";
    // For an option of the other front ends, one beside which it is taken headless too, as
    // --key-delay beside --animation; or none.
    const char* headlessBeside = "";
    BesideHandover besideHandover = BesideHandover::Refused;
    // What the program before hands over in its place, for the refusal beside --handover-fd.
    const char* handedOver = "";
    GivenBy givenBy = GivenBy::Person;
};

// In the order the usage shows them.
std::span<const OptionRow> optionTable();

// The values of a choice or of --console as the usage shows them: "even|nearest".
std::string choicesOf(const OptionRow& row);
// What a missing or wrong value lacks: "a file name", or the choices as "even or nearest".
std::string needsOf(const OptionRow& row);

// A list of words between bars as a sentence names them: "a|b|c" as "a, b or c" for last "or".
std::string asSentence(std::string_view list, std::string_view last);

// A refusal of the command line, its message the parts one after another, with the way to the
// usage. Given in parts rather than as a sum of texts, so that a program carries the joining
// once rather than at every refusal.
CommandLineError commandLineRefusal(std::initializer_list<std::string_view> parts);

}  // namespace console
