#include "start/command_line.h"

#include <getopt.h>

#include <algorithm>

#include "core/printable_text.h"
#include "start/option_table.h"

namespace console {

namespace {

constexpr const char* headlessConsole = "headless";

// getopt_long gives each long option a number; those past the single letters are the rows'.
constexpr int firstRowCode = 256;

const OptionRow* rowOfCode(int code) {
    const auto table = optionTable();
    if (code >= firstRowCode && std::size_t(code - firstRowCode) < table.size())
        return &table[std::size_t(code - firstRowCode)];
    for (const auto& row : table)
        if (row.letter != 0 && row.letter == code) return &row;
    return nullptr;
}

// The arguments as getopt_long takes them: a program's name first, a null at the end.
struct ArgumentWords {
    std::vector<std::string> words{"program"};
    std::vector<char*> argv;

    explicit ArgumentWords(const std::vector<std::string>& arguments) {
        words.insert(words.end(), arguments.begin(), arguments.end());
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
    }
    int count() const { return int(words.size()); }
};

struct GetoptOptions {
    std::vector<option> longOptions;
    std::string letters;

    GetoptOptions() {
        // "+": the options end at the first word that is none, as after "--"; ":": a missing
        // value is told apart from an unknown option.
        letters = "+:";
        const auto table = optionTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const OptionRow& row = table[i];
            const int takes = row.value == OptionValue::None ? no_argument : required_argument;
            longOptions.push_back({row.name.c_str(), takes, nullptr, firstRowCode + int(i)});
            if (row.letter != 0) letters += std::string(1, row.letter) + (takes == no_argument ? "" : ":");
        }
        longOptions.push_back({nullptr, 0, nullptr, 0});
    }
};

// Why getopt_long did not take a word: an option no option begins with, or one several do.
std::string unknownOptionMessage(const std::string& word) {
    const auto name = word.substr(2, word.find('=') - 2);
    std::vector<std::string> candidates;
    if (word.compare(0, 2, "--") == 0 && !name.empty())
        for (const auto& row : optionTable())
            if (row.name.compare(0, name.size(), name) == 0) candidates.push_back("--" + row.name);
    if (candidates.size() > 1) {
        std::string names;
        for (const auto& candidate : candidates) names += (names.empty() ? "" : ", ") + candidate;
        return "ambiguous option '" + printableText(word) + "' (" + names + ")";
    }
    return "unknown option '" + printableText(word) + "'";
}

// The refusal of a word getopt_long did not take, by the code it gave.
CommandLineError refusalOfWord(int code, const ArgumentWords& words) {
    const OptionRow* row = rowOfCode(optopt);
    if (code == ':') {
        if (row == nullptr) return commandLineRefusal("an option needs a value");
        return commandLineRefusal("--" + row->name + " needs " + row->needs);
    }
    if (row != nullptr) return commandLineRefusal("--" + row->name + " takes no value");
    if (optopt != 0)
        return commandLineRefusal("unknown option '-" + printableText(std::string(1, char(optopt))) + "'");
    return commandLineRefusal(unknownOptionMessage(words.words[std::size_t(optind - 1)]));
}

// Reads the options into the line; the rows given, in the order given.
std::vector<const OptionRow*> readOptions(const std::vector<std::string>& arguments, CommandLine& line) {
    ArgumentWords words(arguments);
    const GetoptOptions options;
    // Messages are this program's own, with outside text made printable; 0 starts afresh.
    opterr = 0;
    optind = 0;
    std::vector<const OptionRow*> given;
    for (;;) {
        const int code = getopt_long(words.count(), words.argv.data(), options.letters.c_str(),
                                     options.longOptions.data(), nullptr);
        if (code == -1) break;
        const OptionRow* row = rowOfCode(code);
        if (code == ':' || code == '?' || row == nullptr) throw refusalOfWord(code, words);
        row->take(*row, line, optarg != nullptr ? optarg : "");
        given.push_back(row);
    }
    if (optind < words.count())
        throw commandLineRefusal("unexpected argument '" + printableText(words.words[std::size_t(optind)]) +
                                 "'");
    return given;
}

bool isGiven(const std::vector<const OptionRow*>& given, const std::string& name) {
    return std::any_of(given.begin(), given.end(), [&](const auto* row) { return row->name == name; });
}

// A program started by another of the package takes all it runs with from the hand-over.
void checkBesideHandover(const std::vector<const OptionRow*>& given) {
    if (!isGiven(given, "handover-fd")) return;
    if (std::none_of(given.begin(), given.end(),
                     [](const auto* row) { return row->besideHandover == BesideHandover::Refused; }))
        return;
    std::vector<std::string> handedOver;
    for (const auto& row : optionTable())
        if (!row.handedOver.empty() &&
            std::find(handedOver.begin(), handedOver.end(), row.handedOver) == handedOver.end())
            handedOver.push_back(row.handedOver);
    throw commandLineRefusal("--handover-fd takes no other option: the program before hands over " +
                             wordsAsSentence(handedOver, "and"));
}

// Options for headless alone, named together, whichever of them was given.
void checkHeadlessOnly(const CommandLine& line, const std::vector<const OptionRow*>& given) {
    if (line.console == headlessConsole) return;
    std::vector<std::string> names;
    for (const auto& row : optionTable())
        if (row.frontEnds == OptionFrontEnds::HeadlessOnly) names.push_back("--" + row.name);
    for (const auto* row : given)
        if (row->frontEnds == OptionFrontEnds::HeadlessOnly)
            throw commandLineRefusal(wordsAsSentence(names, "and") + (names.size() > 1 ? " need" : " needs") +
                                     " --console=" + headlessConsole);
}

// An option that needs another beside it or a console other than headless, as the key delay:
// headless, the script is the whole input and is typed without pauses.
void checkWhatRowsNeed(const CommandLine& line, const std::vector<const OptionRow*>& given) {
    for (const auto* row : given) {
        const bool notHeadless = row->frontEnds == OptionFrontEnds::NotHeadless;
        std::vector<std::string> needs;
        if (!row->needsOption.empty()) needs.push_back("--" + row->needsOption);
        if (notHeadless) needs.push_back(std::string("a console other than ") + headlessConsole);
        if ((!row->needsOption.empty() && !isGiven(given, row->needsOption)) ||
            (notHeadless && line.console == headlessConsole))
            throw commandLineRefusal("--" + row->name + " needs " + wordsAsSentence(needs, "and"));
    }
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    const std::vector<const OptionRow*> given = readOptions(arguments, line);
    checkBesideHandover(given);
    checkHeadlessOnly(line, given);
    checkWhatRowsNeed(line, given);
    return line;
}

}  // namespace console
