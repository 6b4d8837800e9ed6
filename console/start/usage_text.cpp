/*
 * Builds the full --help text as one string and leaves the printing to its caller. The usage line
 * and summary come first, then one entry for each row of the option table in table order, then
 * fixed notes, and last two example commands completed with the program's own name. The option
 * entries follow the table by themselves, while the notes are plain text whose numbers are tied to
 * the constants by compile-time checks.
 */
#include "start/usage_text.h"

#include <algorithm>

#include "core/exit_status.h"
#include "core/key_script.h"
#include "core/picture_scale.h"
#include "session/start_failures.h"
#include "start/option_table.h"

namespace console {

namespace {

// The help of each option starts in this column, after two blanks at least.
constexpr std::size_t helpColumn = 21;

// Two leading blanks, the letter form if there is one, then the long form: a switch with letter
// 'h' and name "help" gives "  -h, --help", 12 characters.
std::string optionLabel(const OptionRow& row) {
    std::string label = "  ";
    if (row.letter != 0) {
        label += '-';
        label += row.letter;
        label += ", ";
    }
    label += "--";
    label += row.name;
    // These two kinds list the words they accept, so valueName is not read for them; a switch
    // falls through both branches and gets no "=".
    if (row.value == OptionValue::Choice || row.value == OptionValue::FrontEnd) {
        label += '=';
        label += choicesOf(row);
    } else if (row.value != OptionValue::None) {
        label += '=';
        label += row.valueName;
    }
    return label;
}

// Appends the option and its help lines; a label too long to leave room stands on a line of its own.
void appendOptionHelp(std::string& text, const OptionRow& row) {
    std::string label = optionLabel(row);
    // A label of 19 characters still fits, with exactly two blanks before column 21; one of 20
    // does not. This also keeps the subtraction in the padding below from wrapping around, as
    // size_t is unsigned.
    if (label.size() + 2 > helpColumn) {
        text += label;
        text += '\n';
        label.clear();
    }
    const std::string_view help = row.help;
    std::size_t start = 0;
    // With <= an empty help still gives one pass, so a short label is printed even without help. A
    // help that ends in a line feed would add a line of blanks.
    while (start <= help.size()) {
        const auto end = std::min(help.find('\n', start), help.size());
        text += label;
        // "  -h, --help" gets 9 blanks; once the label is cleared, later help lines get all 21.
        text.append(helpColumn - label.size(), ' ');
        text += help.substr(start, end - start);
        text += '\n';
        label.clear();
        start = end + 1;
    }
}

// The notes name these numbers, which the programs' browser builds carry as plain text.
static_assert(longestKeyScript == 1048576 && defaultKeyDelayMilliseconds == 300);
// In centiseconds: 100 is the "second longer" of a plain <Pause>, 1000 the upper 10 of "0.01 to
// 10".
static_assert(defaultPauseCentiseconds == 100 && longestPauseCentiseconds == 1000);
static_assert(pictureWidth == 1280 && pictureHeight == 960);
static_assert(fileFailureStatus == 1 && badInputStatus == 2 && missingProgramStatus == 3 &&
              unstartableProgramStatus == 4 && interruptedStatus == 130);

// Ends with the lead-in to the second example, whose commands usageText appends, so further notes
// belong before "Examples:".
constexpr const char* usageNotes =
    "\n"
    "A value follows its option after = or as the next word (--keys FILE); -- ends\n"
    "the options.\n"
    "\n"
    "A key script types every character as one key; line ends are ignored; <Enter>, <Esc>,\n"
    "<Backspace>, <Tab>, <Space>, <F1>...<F12>, <Up>, <Down>, <Left>, <Right>, <Home>, <End>,\n"
    "<PgUp>, <PgDn>, <Ins>, <Del> name keys, and <lt> types '<'. <Unknown> types a key no\n"
    "question takes, as a recording names Ctrl+A; a letter beyond ASCII is recorded by its\n"
    "number in the code page, as <code130>. <Pause> holds the screen a second longer, and\n"
    "<Pause 2.5> so many seconds (0.01 to 10): played, in the animation and in a recording\n"
    "alike. A script holds at most 1048576 bytes.\n"
    "\n"
    "In the window, F11 or Alt+Enter switches between the window and the full screen.\n"
    "In the terminal and the window, F12 saves the screen as a person sees it, a 1280 x 960\n"
    "PNG (4:3), in the current folder, named with the program and the time, and says so at\n"
    "once; a picture that cannot be saved is said at once too, and the program goes on: at\n"
    "the end it is said on standard error, and the exit status is 1.\n"
    "\n"
    "Exit status: 0 at a normal end, 1 when a file cannot be written (a dump, the trace, the\n"
    "recording, the transcript, the animation or an F12 picture), 2 for a bad command line,\n"
    "key script or hand-over, 3 when a program of the package to be started is missing, 4\n"
    "when it is there but cannot be started, 130 when stopped by Ctrl+C, a signal or a\n"
    "closed window.\n"
    "\n"
    "Examples:\n"
    "  Into the Newton unit, back, into the bisection unit and out, headless, keeping a\n"
    "  picture of the last screen (each space is refused with a beep):\n"
    "    printf '1 3 2 4' >tour.keys\n"
    "    tarvelin --console=headless --keys=tour.keys --dump-png=last.png\n"
    "  Typing again in the terminal, a key every 300 ms, what was typed before:\n";

}  // namespace

// The usage line keeps the path as given, while the closing example takes what follows the last
// slash: "/usr/bin/tarvelin" becomes "tarvelin". Without a slash, npos + 1 wraps to 0 and the
// whole name is kept.
std::string usageText(const std::string& executable, const std::string& summary) {
    // The examples name the program as a user types it once it is installed.
    const std::string program = executable.substr(executable.find_last_of('/') + 1);
    std::string text = "Usage: ";
    text += executable;
    text += " [OPTION]...\n";
    text += summary;
    text += "\n\n";
    for (const auto& row : optionTable()) appendOptionHelp(text, row);
    text += usageNotes;
    text += "    ";
    text += program;
    text += " --record=session.keys\n    ";
    text += program;
    text += " --console=terminal --keys=session.keys\n";
    return text;
}

}  // namespace console
