#include "start/option_table.h"

#include <algorithm>

#include "core/printable_text.h"
#include "session/handover.h"
#include "start/front_end_registry.h"

namespace console {

namespace {

[[noreturn]] void refuseValue(const OptionRow& row, const std::string& value) {
    throw commandLineRefusal("--" + row.name + " needs " + row.needs + ", not '" + printableText(value) +
                             "'");
}

bool isChoice(const OptionRow& row, const std::string& value) {
    return std::find(row.choices.begin(), row.choices.end(), value) != row.choices.end();
}

void takeConsole(const OptionRow& row, CommandLine& line, const std::string& value) {
    if (!isChoice(row, value))
        throw commandLineRefusal("unknown console '" + printableText(value) + "' (" + row.needs + ")");
    line.console = value;
}

template <std::optional<std::string> CommandLine::*field>
void takeChoice(const OptionRow& row, CommandLine& line, const std::string& value) {
    if (!isChoice(row, value)) refuseValue(row, value);
    line.*field = value;
}

template <std::optional<std::string> CommandLine::*field>
void takeFile(const OptionRow& row, CommandLine& line, const std::string& value) {
    if (value.empty()) throw commandLineRefusal("--" + row.name + " needs " + row.needs);
    line.*field = value;
}

// The display kind goes into the package state, which every program of a chain hands on:
// what a hand-over cannot carry is refused here, before anything starts.
void takeDisplayKind(const OptionRow& row, CommandLine& line, const std::string& value) {
    if (value.size() > longestStateText)
        throw commandLineRefusal(
            "--" + row.name + " needs " + row.needs + " of at most " + std::to_string(longestStateText) +
            " characters, the most a chain of programs hands on, not " + std::to_string(value.size()));
    if (!isStateText(value))
        throw commandLineRefusal("--" + row.name + " needs " + row.needs +
                                 " of printable ASCII characters without a double quote, not '" +
                                 printableText(value) + "'");
    line.displayKind = value;
}

void takeKeyDelay(const OptionRow& row, CommandLine& line, const std::string& value) {
    const auto delay = keyDelayOf(value);
    if (!delay) refuseValue(row, value);
    line.keyDelayMilliseconds = *delay;
}

void takeDescriptor(const OptionRow& row, CommandLine& line, const std::string& value) {
    if (value.empty() || value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos)
        refuseValue(row, value);
    line.handoverDescriptor = std::stoi(value);
}

template <bool CommandLine::*field>
void takeSwitch(const OptionRow&, CommandLine& line, const std::string&) {
    line.*field = true;
}

std::vector<std::string> consoleNames() {
    std::vector<std::string> names{automaticConsole};
    for (const auto& frontEnd : frontEndRegistry()) names.emplace_back(frontEnd.name);
    return names;
}

std::string joined(const std::vector<std::string>& words, const std::string& between) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : between) + word;
    return text;
}

const std::vector<std::string> consoles = consoleNames();
const std::vector<std::string> scalings = {"even", "nearest"};

// Made when the program starts, before anything reads it; the registry it names the consoles
// from is a constant.
const OptionRow optionRows[] = {
    {.name = "console",
     .value = OptionValue::Choice,
     .valueName = joined(consoles, "|"),
     .needs = wordsAsSentence(consoles),
     .help = "front end; auto: a window where a display is there, else the\n"
             "terminal when standard input and output are a terminal",
     .choices = consoles,
     .take = takeConsole,
     .handedOver = "the front end"},
    {.name = "display",
     .value = OptionValue::Text,
     .valueName = "KIND",
     .needs = "a display kind",
     .help = "display kind for a program started on its own: C colour,\n"
             "M monochrome, anything else plain (default C)",
     .suggestions = {"C", "M"},
     .take = takeDisplayKind},
    {.name = "keys",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "the keys to type, as a key script; - is standard input; headless:\n"
             "all the input; else played visibly, then the keyboard takes over",
     .take = takeFile<&CommandLine::keysFile>,
     .handedOver = "the keys"},
    {.name = "key-delay",
     .value = OptionValue::Number,
     .valueName = "MS",
     .needs = "a number of milliseconds from 0 to " + std::to_string(longestKeyDelayMilliseconds),
     .help = "the pause before each key played from --keys (default " +
             std::to_string(defaultKeyDelayMilliseconds) + ")",
     .take = takeKeyDelay,
     .frontEnds = OptionFrontEnds::NotHeadless,
     .needsOption = "keys",
     .handedOver = "the keys"},
    {.name = "scaling",
     .value = OptionValue::Choice,
     .valueName = joined(scalings, "|"),
     .needs = wordsAsSentence(scalings),
     .help = "the window: even, each screen pixel as big as the next, enlarged\n"
             "by the largest whole factor that fits and smoothed only the rest\n"
             "of the way (default); nearest, plain nearest pixels, some rows a\n"
             "window pixel taller than others where the size is not whole",
     .choices = scalings,
     .take = takeChoice<&CommandLine::scaling>,
     .handedOver = "the front end"},
    {.name = "record",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "writes every key as it is typed, as a key script",
     .take = takeFile<&CommandLine::recordFile>,
     .handedOver = "the recording"},
    {.name = "transcript",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "writes what the screen says, line by line as it appears, and each\n"
             "key typed; - is standard output (not with the terminal front end)",
     .take = takeFile<&CommandLine::transcriptFile>,
     .handedOver = "the transcript"},
    {.name = "dump-text",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "headless: the screen's text, written when the keys run out\n"
             "or the program ends",
     .take = takeFile<&CommandLine::dumpTextFile>,
     .frontEnds = OptionFrontEnds::HeadlessOnly,
     .handedOver = "the dumps"},
    {.name = "dump-png",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "headless: the screen as a 640 x 200 PNG, written at the same moment",
     .take = takeFile<&CommandLine::dumpPngFile>,
     .frontEnds = OptionFrontEnds::HeadlessOnly,
     .handedOver = "the dumps"},
    {.name = "trace",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "headless: one line per event, appended",
     .take = takeFile<&CommandLine::traceFile>,
     .frontEnds = OptionFrontEnds::HeadlessOnly,
     .handedOver = "the trace"},
    {.name = "handover-fd",
     .value = OptionValue::Number,
     .valueName = "FD",
     .needs = "a file descriptor number",
     .help = "the state and screen handed over on descriptor FD by the program\n"
             "of the package that started this one; the programs pass it,\n"
             "with no other option",
     .take = takeDescriptor,
     .besideHandover = BesideHandover::Taken,
     .givenBy = GivenBy::ProgramsOnly},
    {.name = "help",
     .letter = 'h',
     .help = "this text",
     .take = takeSwitch<&CommandLine::help>,
     .besideHandover = BesideHandover::Taken},
    {.name = "version",
     .help = "the version",
     .take = takeSwitch<&CommandLine::version>,
     .besideHandover = BesideHandover::Taken},
};

}  // namespace

std::span<const OptionRow> optionTable() { return optionRows; }

std::string wordsAsSentence(const std::vector<std::string>& words, const std::string& last) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " " + last + " " : ", ") + words[i];
    return text;
}

CommandLineError commandLineRefusal(const std::string& message) {
    return CommandLineError(message + " (try --help)");
}

}  // namespace console
