#include "start/option_table.h"

#include <algorithm>

#include "core/decimal_digits.h"
#include "core/printable_text.h"
#include "session/handover.h"
#include "start/front_end_registry.h"

namespace console {

namespace {

[[noreturn]] void refuseValue(const OptionRow& row, const std::string& value) {
    throw commandLineRefusal({"--", row.name, " needs ", needsOf(row), ", not '", printableText(value), "'"});
}

bool isChoice(const OptionRow& row, const std::string& value) {
    const std::string choices = choicesOf(row);
    std::size_t start = 0;
    while (start <= choices.size()) {
        const auto end = std::min(choices.find('|', start), choices.size());
        if (choices.compare(start, end - start, value) == 0) return true;
        start = end + 1;
    }
    return false;
}

void takeConsole(const OptionRow& row, CommandLine& line, const std::string& value) {
    if (!isChoice(row, value))
        throw commandLineRefusal({"unknown console '", printableText(value), "' (", needsOf(row), ")"});
    line.console = value;
}

template <std::optional<std::string> CommandLine::*field>
void takeChoice(const OptionRow& row, CommandLine& line, const std::string& value) {
    if (!isChoice(row, value)) refuseValue(row, value);
    line.*field = value;
}

template <std::optional<std::string> CommandLine::*field>
void takeFile(const OptionRow& row, CommandLine& line, const std::string& value) {
    if (value.empty()) throw commandLineRefusal({"--", row.name, " needs ", row.needs});
    line.*field = value;
}

// The display kind goes into the package state, which every program of a chain hands on:
// what a hand-over cannot carry is refused here, before anything starts.
void takeDisplayKind(const OptionRow& row, CommandLine& line, const std::string& value) {
    if (!isStateText(value))
        throw commandLineRefusal({"--", row.name, " needs ", row.needs, " of at most ",
                                  std::to_string(longestStateText),
                                  " printable ASCII characters without a double quote, the most a chain of "
                                  "programs hands on"});
    line.displayKind = value;
}

void takeKeyDelay(const OptionRow& row, CommandLine& line, const std::string& value) {
    const auto delay = keyDelayOf(value);
    if (!delay) refuseValue(row, value);
    line.keyDelayMilliseconds = *delay;
}

void takeDescriptor(const OptionRow& row, CommandLine& line, const std::string& value) {
    const auto descriptor = decimalValue(value, 4);
    if (!descriptor) refuseValue(row, value);
    line.handoverDescriptor = *descriptor;
}

template <bool CommandLine::*field>
void takeSwitch(const OptionRow&, CommandLine& line, const std::string&) {
    line.*field = true;
}

// The help and the refusal of --key-delay name its default and its longest.
static_assert(defaultKeyDelayMilliseconds == 300 && longestKeyDelayMilliseconds == 60000);

constexpr OptionRow optionRows[] = {
    {.name = "console",
     .value = OptionValue::FrontEnd,
     .help = "front end; auto: a window where a display is there, else the\n"
             "terminal when standard input and output are a terminal",
     .take = takeConsole,
     .handedOver = "the front end"},
    {.name = "display",
     .value = OptionValue::Text,
     .valueName = "KIND",
     .needs = "a display kind",
     .help = "display kind for a program started on its own: C colour,\n"
             "M monochrome, anything else plain (default C)",
     .choices = "C|M",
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
     .needs = "a number of milliseconds from 0 to 60000",
     .help = "the pause before each key played from --keys (default 300)",
     .take = takeKeyDelay,
     .frontEnds = OptionFrontEnds::NotHeadless,
     .needsOption = "keys",
     .handedOver = "the keys"},
    {.name = "scaling",
     .value = OptionValue::Choice,
     .help = "the window: even, each screen pixel as big as the next, enlarged\n"
             "by the largest whole factor that fits and smoothed only the rest\n"
             "of the way (default); nearest, plain nearest pixels, some rows a\n"
             "window pixel taller than others where the size is not whole",
     .choices = "even|nearest",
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

std::string choicesOf(const OptionRow& row) {
    if (row.value != OptionValue::FrontEnd) return row.choices;
    std::string names = automaticConsole;
    for (const auto& frontEnd : frontEndRegistry()) {
        names += '|';
        names += frontEnd.name;
    }
    return names;
}

std::string needsOf(const OptionRow& row) {
    if (row.value != OptionValue::Choice && row.value != OptionValue::FrontEnd) return row.needs;
    return asSentence(choicesOf(row), "or");
}

std::string asSentence(std::string_view list, std::string_view last) {
    std::string text;
    const auto lastBar = list.rfind('|');
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] != '|') {
            text += list[i];
        } else if (i == lastBar) {
            text += ' ';
            text += last;
            text += ' ';
        } else {
            text += ", ";
        }
    }
    return text;
}

CommandLineError commandLineRefusal(std::initializer_list<std::string_view> parts) {
    std::string message;
    for (const auto part : parts) message += part;
    message += " (try --help)";
    return CommandLineError(message);
}

}  // namespace console
