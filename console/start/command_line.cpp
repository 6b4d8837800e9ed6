#include "start/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "core/decimal_digits.h"
#include "core/printable_text.h"
#include "session/handover.h"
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

// The arguments as getopt_long takes them: a program's name first, a null at the end. With
// "+" getopt_long only reads them, so they are not copied.
struct ArgumentWords {
    const std::vector<std::string>& arguments;
    std::vector<char*> argv;

    explicit ArgumentWords(const std::vector<std::string>& given) : arguments(given) {
        static char program[] = "program";
        argv.push_back(program);
        for (const auto& word : arguments) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
    }
    int count() const { return int(argv.size()) - 1; }
    // The word at getopt_long's index, which counts the program's name.
    const std::string& word(int index) const { return arguments[std::size_t(index - 1)]; }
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
            longOptions.push_back({row.name, takes, nullptr, firstRowCode + int(i)});
            if (row.letter != 0) letters += std::string(1, row.letter) + (takes == no_argument ? "" : ":");
        }
        longOptions.push_back({nullptr, 0, nullptr, 0});
    }
};

// Why getopt_long did not take a word: an option no option begins with, or one several do.
CommandLineError unknownOption(const std::string& word) {
    const auto name = word.substr(2, word.find('=') - 2);
    std::string candidates;
    if (word.compare(0, 2, "--") == 0 && !name.empty())
        for (const auto& row : optionTable())
            if (std::string_view(row.name).substr(0, name.size()) == name) {
                candidates += candidates.empty() ? "--" : ", --";
                candidates += row.name;
            }
    if (candidates.find(',') != std::string::npos)
        return commandLineRefusal({"ambiguous option '", printableText(word), "' (", candidates, ")"});
    return commandLineRefusal({"unknown option '", printableText(word), "'"});
}

// The refusal of a word getopt_long did not take, by the code it gave.
CommandLineError refusalOfWord(int code, const ArgumentWords& words) {
    const OptionRow* row = rowOfCode(optopt);
    if (code == ':' && row == nullptr) return commandLineRefusal({"an option needs a value"});
    if (code == ':') return commandLineRefusal({"--", row->name, " needs ", needsOf(*row)});
    if (row != nullptr) return commandLineRefusal({"--", row->name, " takes no value"});
    if (optopt != 0)
        return commandLineRefusal({"unknown option '-", printableText(std::string(1, char(optopt))), "'"});
    return unknownOption(words.word(optind - 1));
}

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

// Checks the value as its row says and stores it where the row says.
void takeValue(const OptionRow& row, CommandLine& line, const std::string& value) {
    switch (row.value) {
        case OptionValue::None:
            line.*row.flag = true;
            return;
        case OptionValue::StateText:
            // The package state carries it into every program of a chain, so a text the
            // hand-over could not carry is refused before anything starts.
            if (!isStateText(value))
                throw commandLineRefusal({"--", row.name, " needs ", row.needs, " of at most ",
                                          std::to_string(longestStateText),
                                          " printable ASCII characters without a double quote, the most a "
                                          "chain of programs hands on"});
            break;
        case OptionValue::File:
            if (value.empty()) throw commandLineRefusal({"--", row.name, " needs ", row.needs});
            break;
        case OptionValue::Number: {
            const auto number = decimalValue(value, row.digits);
            if (!number || *number > row.largest) refuseValue(row, value);
            line.*row.number = *number;
            return;
        }
        case OptionValue::Choice:
            if (!isChoice(row, value)) refuseValue(row, value);
            break;
        case OptionValue::FrontEnd:
            if (!isChoice(row, value))
                throw commandLineRefusal(
                    {"unknown console '", printableText(value), "' (", needsOf(row), ")"});
            line.console = value;
            return;
    }
    line.*row.text = value;
}

// The rows of the options given, as bits by their place in the table.
class GivenOptions {
public:
    void add(const OptionRow& row) { rows_ |= bitOf(row); }
    bool has(const OptionRow& row) const { return (rows_ & bitOf(row)) != 0; }
    bool has(std::string_view name) const {
        for (const auto& row : optionTable())
            if (row.name == name) return has(row);
        return false;
    }

private:
    static std::uint32_t bitOf(const OptionRow& row) {
        return std::uint32_t(1) << std::size_t(&row - optionTable().data());
    }
    std::uint32_t rows_ = 0;
};

// Reads the options into the line; which of them were given.
GivenOptions readOptions(const std::vector<std::string>& arguments, CommandLine& line) {
    // One bit for each row.
    assert(optionTable().size() <= 32);
    ArgumentWords words(arguments);
    const GetoptOptions options;
    // Messages are this program's own, with outside text made printable; 0 starts afresh.
    opterr = 0;
    optind = 0;
    GivenOptions given;
    for (;;) {
        const int code = getopt_long(words.count(), words.argv.data(), options.letters.c_str(),
                                     options.longOptions.data(), nullptr);
        if (code == -1) break;
        const OptionRow* row = rowOfCode(code);
        if (code == ':' || code == '?' || row == nullptr) throw refusalOfWord(code, words);
        takeValue(*row, line, optarg != nullptr ? optarg : "");
        given.add(*row);
    }
    if (optind < words.count())
        throw commandLineRefusal({"unexpected argument '", printableText(words.word(optind)), "'"});
    return given;
}

// A program started by another of the package takes all it runs with from the hand-over.
void checkBesideHandover(const GivenOptions& given) {
    if (!given.has("handover-fd")) return;
    const auto table = optionTable();
    bool refused = false;
    std::string handedOver;  // each thing once, between bars
    for (std::size_t i = 0; i < table.size(); ++i) {
        refused = refused || (given.has(table[i]) && table[i].besideHandover == BesideHandover::Refused);
        const std::string_view what = table[i].handedOver;
        bool named = what.empty();
        for (std::size_t j = 0; j < i; ++j) named = named || what == table[j].handedOver;
        if (named) continue;
        if (!handedOver.empty()) handedOver += '|';
        handedOver += what;
    }
    if (refused)
        throw commandLineRefusal({"--handover-fd takes no other option: the program before hands over ",
                                  asSentence(handedOver, "and")});
}

// Options for headless alone, named together, whichever of them was given.
void checkHeadlessOnly(const CommandLine& line, const GivenOptions& given) {
    if (line.console == headlessConsole) return;
    bool refused = false;
    std::string names;  // between bars
    for (const auto& row : optionTable()) {
        if (row.frontEnds != OptionFrontEnds::HeadlessOnly) continue;
        names += names.empty() ? "--" : "|--";
        names += row.name;
        refused = refused || given.has(row);
    }
    if (refused)
        throw commandLineRefusal({asSentence(names, "and"),
                                  names.find('|') != std::string::npos ? " need" : " needs",
                                  " --console=", headlessConsole});
}

// An option that needs another beside it or a console other than headless, as the key delay:
// headless, the script is the whole input and is typed without pauses, and the delay only
// times the animation's frames.
void checkWhatRowsNeed(const CommandLine& line, const GivenOptions& given) {
    for (const auto& row : optionTable()) {
        const std::string_view needed = row.needsOption, beside = row.headlessBeside;
        const bool notHeadless = row.frontEnds == OptionFrontEnds::NotHeadless;
        const bool headlessRefused =
            notHeadless && line.console == headlessConsole && (beside.empty() || !given.has(beside));
        if (!given.has(row) || ((needed.empty() || given.has(needed)) && !headlessRefused)) continue;
        const bool both = !needed.empty() && notHeadless;
        const bool headlessBeside = notHeadless && !beside.empty();
        throw commandLineRefusal({"--", row.name, " needs ", needed.empty() ? "" : "--", needed,
                                  !both            ? ""
                                  : headlessBeside ? ", and "
                                                   : " and ",
                                  !notHeadless     ? ""
                                  : headlessBeside ? "--"
                                                   : "a console other than ",
                                  !notHeadless     ? ""
                                  : headlessBeside ? beside
                                                   : headlessConsole,
                                  headlessBeside ? " when headless" : ""});
    }
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    const GivenOptions given = readOptions(arguments, line);
    checkBesideHandover(given);
    checkHeadlessOnly(line, given);
    checkWhatRowsNeed(line, given);
    return line;
}

}  // namespace console
