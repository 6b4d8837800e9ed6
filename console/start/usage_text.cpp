#include "start/usage_text.h"

#include <algorithm>

#include "core/exit_status.h"
#include "core/key_script.h"
#include "session/start_failures.h"
#include "start/option_table.h"

namespace console {

namespace {

// The help of each option starts in this column, after two blanks at least.
constexpr std::size_t helpColumn = 21;

std::string optionLabel(const OptionRow& row) {
    std::string label = "  ";
    if (row.letter != 0) label += std::string("-") + row.letter + ", ";
    label += "--" + row.name;
    if (row.value != OptionValue::None) label += "=" + row.valueName;
    return label;
}

// The option and its help lines; a label too long to leave room stands on a line of its own.
std::string optionHelp(const OptionRow& row) {
    std::string label = optionLabel(row);
    std::string text;
    if (label.size() + 2 > helpColumn) {
        text = label + "\n";
        label.clear();
    }
    std::size_t start = 0;
    while (start <= row.help.size()) {
        const auto end = std::min(row.help.find('\n', start), row.help.size());
        text +=
            label + std::string(helpColumn - label.size(), ' ') + row.help.substr(start, end - start) + "\n";
        label.clear();
        start = end + 1;
    }
    return text;
}

std::string optionsHelp() {
    std::string text;
    for (const auto& row : optionTable()) text += optionHelp(row);
    return text;
}

std::string formsHelp() {
    return "A value follows its option after = or as the next word (--keys FILE); -- ends\n"
           "the options.\n";
}

std::string keyScriptHelp() {
    return "A key script types every character as one key; line ends are ignored; <Enter>, <Esc>,\n"
           "<Backspace>, <Tab>, <Space>, <F1>...<F12>, <Up>, <Down>, <Left>, <Right>, <Home>, <End>,\n"
           "<PgUp>, <PgDn>, <Ins>, <Del> name keys, and <lt> types '<'. <Unknown> types a key no\n"
           "question takes, as a recording names Ctrl+A; a letter beyond ASCII is recorded by its\n"
           "number in the code page, as <code130>. A script holds at most " +
           std::to_string(longestKeyScript) + " bytes.\n";
}

std::string pictureHelp() {
    return "In the terminal and the window, F12 saves the screen as a PNG in the current folder,\n"
           "named with the program and the time, and says so on standard error; a picture that\n"
           "cannot be saved ends the program with status " +
           std::to_string(fileFailureStatus) + ".\n";
}

std::string exitStatusHelp() {
    const auto status = [](int number) { return std::to_string(number); };
    return "Exit status: 0 at a normal end, " + status(fileFailureStatus) +
           " when a file cannot be written (a dump, the trace, the\n"
           "recording, the transcript or an F12 picture), " +
           status(badInputStatus) + " for a bad command line, key script or\nhand-over, " +
           status(missingProgramStatus) + " when a program of the package to be started is missing, " +
           status(unstartableProgramStatus) + " when it is there\nbut cannot be started, " +
           status(interruptedStatus) + " when stopped by Ctrl+C, a signal or a closed window.\n";
}

// The examples name the program as a user types it once it is installed.
std::string examplesHelp(const std::string& program) {
    return "Examples:\n"
           "  Into the Newton unit, back, into the bisection unit and out, headless, keeping a\n"
           "  picture of the last screen (each space is refused with a beep):\n"
           "    printf '1 3 2 4' >tour.keys\n"
           "    tarvelin --console=headless --keys=tour.keys --dump-png=last.png\n"
           "  Typing again in the terminal, a key every " +
           std::to_string(defaultKeyDelayMilliseconds) +
           " ms, what was typed before:\n"
           "    " +
           program + " --record=session.keys\n    " + program + " --console=terminal --keys=session.keys\n";
}

}  // namespace

std::string usageText(const std::string& executable, const std::string& summary) {
    const std::string program = executable.substr(executable.find_last_of('/') + 1);
    return "Usage: " + executable + " [OPTION]...\n" + summary + "\n\n" + optionsHelp() + "\n" + formsHelp() +
           "\n" + keyScriptHelp() + "\n" + pictureHelp() + "\n" + exitStatusHelp() + "\n" +
           examplesHelp(program);
}

}  // namespace console
