// Writes the bash completion of the programs' options from their table of options, at build
// time, so that the shell offers every option --help shows and nothing else.
// Usage: write_completion FILE PROGRAM...
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "start/option_table.h"

namespace {

using console::OptionRow;
using console::OptionValue;

std::string joined(const std::vector<std::string>& words, const std::string& between) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : between) + word;
    return text;
}

// One branch of the case on the word before the cursor.
std::string branch(const std::vector<std::string>& options, const std::string& body) {
    return "        " + joined(options, " | ") + ")\n" + body + "            return\n            ;;\n";
}

// words: between blanks.
std::string offered(const std::string& words) {
    return "            COMPREPLY=($(compgen -W '" + words + "' -- \"$cur\"))\n";
}

// What follows each option that takes a value: its words, a file name, or nothing to offer.
std::string valueBranches() {
    std::string text;
    std::vector<std::string> files;
    std::vector<std::string> unguessable;
    for (const OptionRow& row : console::optionTable()) {
        const std::string option = std::string("--") + row.name;
        if (row.value == OptionValue::Choice || row.value == OptionValue::FrontEnd ||
            (row.value == OptionValue::StateText && *row.choices != 0)) {
            std::string words = console::choicesOf(row);
            std::replace(words.begin(), words.end(), '|', ' ');
            text += branch({option}, offered(words));
        } else if (row.value == OptionValue::File) {
            files.push_back(option);
        } else if (row.value != OptionValue::None) {
            unguessable.push_back(option);
        }
    }
    if (!files.empty()) text += branch(files, "            _filedir\n");
    if (!unguessable.empty()) text += branch(unguessable, "");
    return text;
}

// The options offered after a dash; those only the programs pass are left out.
std::string offeredOptions() {
    std::vector<std::string> options;
    for (const OptionRow& row : console::optionTable())
        if (row.givenBy == console::GivenBy::Person)
            options.push_back(std::string("--") + row.name + (row.value == OptionValue::None ? "" : "="));
    return joined(options, " ");
}

// The programs as a sentence names them: "a, b and c".
std::string listedInWords(const std::vector<std::string>& programs) {
    if (programs.size() < 2) return joined(programs, "");
    const std::vector<std::string> allButLast(programs.begin(), programs.end() - 1);
    return joined(allButLast, ", ") + " and " + programs.back();
}

std::string completionScript(const std::vector<std::string>& programs) {
    return "# Completion of the options of " + listedInWords(programs) +
           ", installed once\n"
           "# for each program so that bash-completion finds it by the program's name. Written at\n"
           "# build time from the programs' table of options.\n"
           "\n"
           "_tarvelin_units() {\n"
           "    local cur prev words cword split\n"
           "    _init_completion -s || return\n"
           "\n"
           "    case $prev in\n" +
           valueBranches() +
           "    esac\n"
           "    $split && return\n"
           "\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W '" +
           offeredOptions() +
           "' -- \"$cur\"))\n"
           "        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace\n"
           "    fi\n"
           "}\n"
           "complete -F _tarvelin_units " +
           joined(programs, " ") + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: write_completion FILE PROGRAM...\n", stderr);
        return 2;
    }
    const std::string script = completionScript(std::vector<std::string>(argv + 2, argv + argc));
    std::FILE* out = std::fopen(argv[1], "w");
    bool written = out != nullptr && std::fwrite(script.data(), 1, script.size(), out) == script.size();
    if (out != nullptr) written = std::fclose(out) == 0 && written;
    if (!written) std::perror(argv[1]);
    return written ? 0 : 1;
}
