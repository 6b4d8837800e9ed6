#include "start/option_table.h"

#include "start/front_end_registry.h"

namespace console {

namespace {

// The help and the refusal of --key-delay name its default and its longest.
static_assert(defaultKeyDelayMilliseconds == 300 && longestKeyDelayMilliseconds == 60000);

// A file descriptor as the programs pass it.
constexpr int largestDescriptor = 9999;

constexpr OptionRow optionRows[] = {
    {.name = "console",
     .value = OptionValue::FrontEnd,
     .help = "front end; auto: a window where a display is there, else the\n"
             "terminal when standard input and output are a terminal",
     .handedOver = "the front end"},
    {.name = "display",
     .value = OptionValue::StateText,
     .valueName = "KIND",
     .needs = "a display kind",
     .help = "display kind for a program started on its own: C colour,\n"
             "M monochrome, anything else plain (default C)",
     .choices = "C|M",
     .text = &CommandLine::displayKind},
    {.name = "keys",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "the keys to type, as a key script; - is standard input; headless:\n"
             "all the input; else played visibly, then the keyboard takes over",
     .text = &CommandLine::keysFile,
     .handedOver = "the keys"},
    {.name = "key-delay",
     .value = OptionValue::Number,
     .valueName = "MS",
     .needs = "a number of milliseconds from 0 to 60000",
     .help = "the pause before each key played from --keys (default 300), and\n"
             "the time its screen stands in the animation, headless too",
     .number = &CommandLine::keyDelayMilliseconds,
     .digits = 5,
     .largest = longestKeyDelayMilliseconds,
     .frontEnds = OptionFrontEnds::NotHeadless,
     .needsOption = "keys",
     .headlessBeside = "animation",
     .handedOver = "the keys"},
    {.name = "scaling",
     .value = OptionValue::Choice,
     .help = "the window: even, each screen pixel as big as the next, enlarged\n"
             "by the largest whole factor that fits and smoothed only the rest\n"
             "of the way (default); nearest, plain nearest pixels, some rows a\n"
             "window pixel taller than others where the size is not whole",
     .choices = "even|nearest",
     .text = &CommandLine::scaling,
     .handedOver = "the front end"},
    {.name = "visible-bell",
     .help = "the terminal: a refused key flashes the screen instead of\n"
             "ringing the bell, for a terminal whose bell is muted",
     .flag = &CommandLine::visibleBell,
     .handedOver = "the front end"},
    {.name = "record",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "writes every key as it is typed, as a key script",
     .text = &CommandLine::recordFile,
     .handedOver = "the recording"},
    {.name = "transcript",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "writes what the screen says, line by line as it appears, and each\n"
             "key typed; - is standard output (not with the terminal front end)",
     .text = &CommandLine::transcriptFile,
     .handedOver = "the transcript"},
    {.name = "animation",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "writes an animated GIF of every screen shown for a key, each as\n"
             "long as it stood: the key delay for keys from --keys, the real\n"
             "time (at most 10 s) for keys typed; the last at least 3 s",
     .text = &CommandLine::animationFile,
     .handedOver = "the animation"},
    {.name = "dump-text",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "headless: the screen's text, written when the keys run out\n"
             "or the program ends",
     .text = &CommandLine::dumpTextFile,
     .frontEnds = OptionFrontEnds::HeadlessOnly,
     .handedOver = "the dumps"},
    {.name = "dump-png",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "headless: the screen as a 640 x 200 PNG, written at the same moment",
     .text = &CommandLine::dumpPngFile,
     .frontEnds = OptionFrontEnds::HeadlessOnly,
     .handedOver = "the dumps"},
    {.name = "dump-picture",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "headless: the screen as a person sees it, the 1280 x 960 PNG that\n"
             "F12 saves, written at the same moment",
     .text = &CommandLine::dumpPictureFile,
     .frontEnds = OptionFrontEnds::HeadlessOnly,
     .handedOver = "the dumps"},
    {.name = "trace",
     .value = OptionValue::File,
     .valueName = "FILE",
     .needs = "a file name",
     .help = "headless: one line per event, appended",
     .text = &CommandLine::traceFile,
     .frontEnds = OptionFrontEnds::HeadlessOnly,
     .handedOver = "the trace"},
    {.name = "handover-fd",
     .value = OptionValue::Number,
     .valueName = "FD",
     .needs = "a file descriptor number",
     .help = "the state and screen handed over on descriptor FD by the program\n"
             "of the package that started this one; the programs pass it,\n"
             "with no other option",
     .number = &CommandLine::handoverDescriptor,
     .digits = 4,
     .largest = largestDescriptor,
     .besideHandover = BesideHandover::Taken,
     .givenBy = GivenBy::ProgramsOnly},
    {.name = "help",
     .letter = 'h',
     .help = "this text",
     .flag = &CommandLine::help,
     .besideHandover = BesideHandover::Taken},
    {.name = "version",
     .help = "the version; beside --help, the help alone",
     .flag = &CommandLine::version,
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
