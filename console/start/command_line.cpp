#include "start/command_line.h"

#include <getopt.h>

#include <cstdio>

#include "core/decimal_digits.h"
#include "core/key_script.h"
#include "core/printable_text.h"
#include "start/front_end_registry.h"

namespace console {

namespace {

constexpr const char* headlessConsole = "headless";

// "auto, terminal, window or headless": every name --console takes.
std::string consoleNamesText() {
    std::string text = automaticConsole;
    const auto frontEnds = frontEndRegistry();
    for (std::size_t i = 0; i < frontEnds.size(); ++i)
        text += (i + 1 == frontEnds.size() ? " or " : ", ") + std::string(frontEnds[i].name);
    return text;
}

// "auto|terminal|window|headless", as the usage shows them.
std::string consoleChoicesText() {
    std::string text = automaticConsole;
    for (const auto& frontEnd : frontEndRegistry()) text += "|" + std::string(frontEnd.name);
    return text;
}

// A refusal of the command line, with the way to the usage.
CommandLineError wrongLine(const std::string& message) { return CommandLineError(message + " (try --help)"); }

std::string consoleOf(const std::string& value) {
    if (value == automaticConsole || registeredFrontEnd(value) != nullptr) return value;
    throw wrongLine("unknown console '" + printableText(value) + "' (" + consoleNamesText() + ")");
}

std::string keyDelayNeeds() {
    return "a number of milliseconds from 0 to " + std::to_string(longestKeyDelayMilliseconds);
}

int commandLineKeyDelayOf(const std::string& value) {
    if (const auto delay = keyDelayOf(value)) return *delay;
    throw wrongLine("--key-delay needs " + keyDelayNeeds() + ", not '" + printableText(value) + "'");
}

int descriptorOf(const std::string& value) {
    const auto descriptor = decimalValue(value, 4);
    if (!descriptor)
        throw wrongLine("--handover-fd needs a file descriptor number, not '" + printableText(value) + "'");
    return *descriptor;
}

// The options past the single letters, numbered for getopt_long.
enum OptionCode : int {
    helpCode = 'h',
    consoleCode = 256,
    displayCode,
    keysCode,
    dumpTextCode,
    dumpPngCode,
    traceCode,
    recordCode,
    transcriptCode,
    keyDelayCode,
    scalingCode,
    handoverCode,
    versionCode,
};

struct OptionInfo {
    const char* name;
    OptionCode code;
    bool takesValue;
    const char* needs;  // what a missing value is missing, unless needsOf works it out
    std::optional<std::string> CommandLine::*field = nullptr;  // where a file or kind goes
};

const OptionInfo optionInfos[] = {
    {"console", consoleCode, true, nullptr},
    {"display", displayCode, true, "a display kind", &CommandLine::displayKind},
    {"keys", keysCode, true, "a file name", &CommandLine::keysFile},
    {"dump-text", dumpTextCode, true, "a file name", &CommandLine::dumpTextFile},
    {"dump-png", dumpPngCode, true, "a file name", &CommandLine::dumpPngFile},
    {"trace", traceCode, true, "a file name", &CommandLine::traceFile},
    {"record", recordCode, true, "a file name", &CommandLine::recordFile},
    {"transcript", transcriptCode, true, "a file name", &CommandLine::transcriptFile},
    {"key-delay", keyDelayCode, true, nullptr},
    {"scaling", scalingCode, true, "even or nearest", &CommandLine::scaling},
    {"handover-fd", handoverCode, true, "a file descriptor number"},
    {"help", helpCode, false, ""},
    {"version", versionCode, false, ""},
};

std::string needsOf(const OptionInfo& info) {
    if (info.needs != nullptr) return info.needs;
    if (info.code == consoleCode) return consoleNamesText();
    return keyDelayNeeds();
}

const OptionInfo* optionInfoOf(int code) {
    for (const auto& info : optionInfos)
        if (info.code == code) return &info;
    return nullptr;
}

// Why getopt_long did not take a word: an option no option begins with, or one several do.
std::string unknownOptionMessage(const std::string& word) {
    const auto name = word.substr(2, word.find('=') - 2);
    std::string candidates;
    if (word.compare(0, 2, "--") == 0 && !name.empty())
        for (const auto& info : optionInfos)
            if (std::string(info.name).compare(0, name.size(), name) == 0)
                candidates += std::string(candidates.empty() ? "" : ", ") + "--" + info.name;
    if (candidates.find(',') != std::string::npos)
        return "ambiguous option '" + printableText(word) + "' (" + candidates + ")";
    return "unknown option '" + printableText(word) + "'";
}

}  // namespace

namespace {

// All of a script up to one byte past the longest one taken, so that a longer one is told
// before it is read whole. name is the file's name as shown, or "standard input".
std::string scriptText(std::FILE* in, const std::string& name) {
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while (text.size() <= longestKeyScript && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        text.append(buffer, got);
    if (std::ferror(in) != 0) throw StartError("cannot read the key script from " + name);
    checkKeyScriptLength(text.size(), name);
    return text;
}

}  // namespace

std::string keyScriptFileText(const std::string& file) {
    // Read through stdio, so that no program needs iostreams for it.
    if (file == "-") return scriptText(stdin, "standard input");
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) throw StartError("cannot read the key script " + printableText(file));
    std::string text;
    try {
        text = scriptText(in, printableText(file));
    } catch (...) {
        std::fclose(in);
        throw;
    }
    std::fclose(in);
    return text;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    std::vector<option> longOptions;
    for (const auto& info : optionInfos)
        longOptions.push_back(
            {info.name, info.takesValue ? required_argument : no_argument, nullptr, info.code});
    longOptions.push_back({nullptr, 0, nullptr, 0});
    std::vector<std::string> words{"program"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = int(words.size());

    CommandLine line;
    // Messages are this program's own, with outside text made printable; 0 starts afresh.
    opterr = 0;
    optind = 0;
    // "+": the options end at the first word that is none, as after "--"; ":": a missing
    // value is told apart from an unknown option.
    for (;;) {
        const int code = getopt_long(argc, argv.data(), "+:h", longOptions.data(), nullptr);
        if (code == -1) break;
        const OptionInfo* info = optionInfoOf(code);
        if (code == ':') {
            info = optionInfoOf(optopt);
            if (info == nullptr) throw wrongLine("an option needs a value");
            throw wrongLine(std::string("--") + info->name + " needs " + needsOf(*info));
        }
        if (code == '?') {
            if (const OptionInfo* given = optionInfoOf(optopt); given != nullptr)
                throw wrongLine(std::string("--") + given->name + " takes no value");
            if (optopt != 0)
                throw wrongLine("unknown option '-" + printableText(std::string(1, char(optopt))) + "'");
            throw wrongLine(unknownOptionMessage(words[std::size_t(optind - 1)]));
        }
        const std::string value = optarg != nullptr ? optarg : "";
        switch (code) {
            case helpCode:
                line.help = true;
                break;
            case versionCode:
                line.version = true;
                break;
            case consoleCode:
                line.console = consoleOf(value);
                break;
            case keyDelayCode:
                line.keyDelayMilliseconds = commandLineKeyDelayOf(value);
                break;
            case scalingCode:
                if (value != "even" && value != "nearest")
                    throw wrongLine("--scaling needs even or nearest, not '" + printableText(value) + "'");
                line.scaling = value;
                break;
            case handoverCode:
                line.handoverDescriptor = descriptorOf(value);
                break;
            default:
                // An empty display kind is a display kind of its own.
                if (value.empty() && code != displayCode)
                    throw wrongLine(std::string("--") + info->name + " needs " + needsOf(*info));
                line.*info->field = value;
                break;
        }
    }
    if (optind < argc)
        throw wrongLine("unexpected argument '" + printableText(words[std::size_t(optind)]) + "'");
    // A program started by another of the package takes all it runs with from the hand-over.
    const bool anyOther = line.console != automaticConsole || line.displayKind || line.keysFile ||
                          line.dumpTextFile || line.dumpPngFile || line.traceFile || line.recordFile ||
                          line.transcriptFile || line.keyDelayMilliseconds || line.scaling;
    if (line.handoverDescriptor && anyOther)
        throw wrongLine(
            "--handover-fd takes no other option: the program before hands over the front end, the keys, "
            "the dumps, the trace, the recording and the transcript");
    if (line.console != headlessConsole) {
        for (const auto* given : {&line.dumpTextFile, &line.dumpPngFile, &line.traceFile})
            if (given->has_value())
                throw wrongLine("--dump-text, --dump-png and --trace need --console=headless");
    }
    // Headless, the script is the whole input and is typed without pauses.
    if (line.keyDelayMilliseconds && (!line.keysFile || line.console == headlessConsole))
        throw wrongLine("--key-delay needs --keys and a console other than headless");
    return line;
}

std::string usageText(const std::string& executable, const std::string& summary) {
    // The examples name the program as a user types it once it is installed.
    const std::string program = executable.substr(executable.find_last_of('/') + 1);
    return "Usage: " + executable + " [OPTION]...\n" + summary +
           "\n\n"
           "  --console=" +
           consoleChoicesText() +
           "\n"
           "                     front end; auto: a window where a display is there, else the\n"
           "                     terminal when standard input and output are a terminal\n"
           "  --display=KIND     display kind for a program started on its own: C colour,\n"
           "                     M monochrome, anything else plain (default C)\n"
           "  --keys=FILE        the keys to type, as a key script; - is standard input; headless:\n"
           "                     all the input; else played visibly, then the keyboard takes over\n"
           "  --key-delay=MS     the pause before each key played from --keys (default 300)\n"
           "  --scaling=even|nearest\n"
           "                     the window: even, each screen pixel as big as the next, enlarged\n"
           "                     by the largest whole factor that fits and smoothed only the rest\n"
           "                     of the way (default); nearest, plain nearest pixels, some rows a\n"
           "                     window pixel taller than others where the size is not whole\n"
           "  --record=FILE      writes every key as it is typed, as a key script\n"
           "  --transcript=FILE  writes what the screen says, line by line as it appears, and each\n"
           "                     key typed; - is standard output (not with the terminal front end)\n"
           "  --dump-text=FILE   headless: the screen's text, written when the keys run out\n"
           "                     or the program ends\n"
           "  --dump-png=FILE    headless: the screen as a 640 x 200 PNG, written at the same moment\n"
           "  --trace=FILE       headless: one line per event, appended\n"
           "  --handover-fd=FD   the state and screen handed over on descriptor FD by the program\n"
           "                     of the package that started this one; the programs pass it,\n"
           "                     with no other option\n"
           "  -h, --help         this text\n"
           "  --version          the version\n"
           "\n"
           "A value follows its option after = or as the next word (--keys FILE); -- ends\n"
           "the options.\n"
           "\n"
           "A key script types every character as one key; line ends are ignored; <Enter>, <Esc>,\n"
           "<Backspace>, <Tab>, <Space>, <F1>...<F12>, <Up>, <Down>, <Left>, <Right>, <Home>, <End>,\n"
           "<PgUp>, <PgDn>, <Ins>, <Del> name keys, and <lt> types '<'. <Unknown> types a key no\n"
           "question takes, as a recording names Ctrl+A; a letter beyond ASCII is recorded by its\n"
           "number in the code page, as <code130>. A script holds at most 1048576 bytes.\n"
           "\n"
           "In the terminal and the window, F12 saves the screen as a PNG in the current folder,\n"
           "named with the program and the time, and says so on standard error; a picture that\n"
           "cannot be saved ends the program with status 1.\n"
           "\n"
           "Exit status: 0 at a normal end, 1 when a file cannot be written (a dump, the trace, the\n"
           "recording, the transcript or an F12 picture), 2 for a bad command line, key script or\n"
           "hand-over, 3 when a program of the package to be started is missing, 4 when it is there\n"
           "but cannot be started, 130 when stopped by Ctrl+C, a signal or a closed window.\n"
           "\n"
           "Examples:\n"
           "  Into the Newton unit, back, into the bisection unit and out, headless, keeping a\n"
           "  picture of the last screen (each space is refused with a beep):\n"
           "    printf '1 3 2 4' >tour.keys\n"
           "    tarvelin --console=headless --keys=tour.keys --dump-png=last.png\n"
           "  Typing again in the terminal, a key every 300 ms, what was typed before:\n"
           "    " +
           program +
           " --record=session.keys\n"
           "    " +
           program + " --console=terminal --keys=session.keys\n";
}

}  // namespace console
