// Writes a program's manual page at build time: the program's own page, with the sections
// every program shares put in where it names them. The OPTIONS section is made from the
// programs' table of options, one paragraph a row, and EXIT STATUS from the statuses the
// programs end with, so that neither is kept by hand in three pages.
// Usage: write_manual_page OWN_PAGE SHARED_PIECES VERSION OUTPUT
//
// Both files are roff. A line `.\" piece NAME` begins a piece, which runs to the next; a page
// line `.\" shared NAME` stands for the piece NAME, `.\" shared? NAME` for it where there is
// one. The own page's pieces, after its text, come before the shared ones of the same name.
// `.\" options` and `.\" exit status` stand for the two sections made here.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/exit_status.h"
#include "start/option_table.h"

namespace {

using console::OptionRow;
using console::OptionValue;

const std::string pieceMark = ".\\\" piece ";
const std::string sharedMark = ".\\\" shared ";
const std::string optionalMark = ".\\\" shared? ";
const std::string optionsMark = ".\\\" options";
const std::string exitStatusMark = ".\\\" exit status";

using Pieces = std::map<std::string, std::string>;

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& line, const std::string& mark) {
    return line.compare(0, mark.size(), mark) == 0;
}

// The text before the first piece, and the pieces, each added to pieces unless it is there.
std::string splitPieces(const std::vector<std::string>& lines, Pieces& pieces) {
    std::string text;
    std::string* into = &text;
    Pieces found;
    for (const std::string& line : lines) {
        if (startsWith(line, pieceMark)) {
            into = &found[line.substr(pieceMark.size())];
            continue;
        }
        *into += line + "\n";
    }
    pieces.insert(found.begin(), found.end());
    return text;
}

// A name as roff prints it, each dash a minus.
std::string roffName(const std::string& name) {
    std::string text;
    for (const char c : name) text += c == '-' ? std::string("\\-") : std::string(1, c);
    return text;
}

// The option as its paragraph's tag shows it, as the usage does: a choice by its words, any
// other value by its name in italics.
std::string optionTag(const OptionRow& row) {
    const std::string option = "\\-\\-" + roffName(row.name);
    if (row.value == OptionValue::None)
        return row.letter != 0 ? ".BR \\-" + std::string(1, row.letter) + " \", \" " + option
                               : ".B " + option;
    if (row.value == OptionValue::Choice || row.value == OptionValue::FrontEnd) {
        std::string choices;
        for (const char c : console::choicesOf(row))
            choices += c == '|' ? std::string(" | ") : std::string(1, c);
        return ".BR " + option + "= { " + choices + " }";
    }
    std::string value = row.valueName;
    for (char& c : value) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ".BI " + option + "= " + value;
}

class PageWriter {
public:
    explicit PageWriter(const Pieces& pieces) : pieces_(pieces) {}

    std::string expand(const std::string& text) const {
        std::istringstream in(text);
        std::string out;
        for (std::string line; std::getline(in, line);) {
            if (line == optionsMark) {
                out += optionsSection();
            } else if (line == exitStatusMark) {
                out += exitStatusSection();
            } else if (startsWith(line, sharedMark)) {
                out += expand(piece(line.substr(sharedMark.size())));
            } else if (startsWith(line, optionalMark)) {
                const auto found = pieces_.find(line.substr(optionalMark.size()));
                if (found != pieces_.end()) out += expand(found->second);
            } else {
                out += line + "\n";
            }
        }
        return out;
    }

private:
    const std::string& piece(const std::string& name) const {
        const auto found = pieces_.find(name);
        if (found == pieces_.end()) throw std::runtime_error("no piece \"" + name + "\"");
        return found->second;
    }

    std::string optionsSection() const {
        std::string text = ".SH OPTIONS\n" + expand(piece("options"));
        for (const OptionRow& row : console::optionTable())
            text += ".TP\n" + optionTag(row) + "\n" + expand(piece(std::string("option ") + row.name));
        return text;
    }

    std::string exitStatusSection() const {
        std::string text = ".SH EXIT STATUS\n";
        for (const int status :
             {0, console::fileFailureStatus, console::badInputStatus, console::missingProgramStatus,
              console::unstartableProgramStatus, console::interruptedStatus})
            text += ".TP\n.B " + std::to_string(status) + "\n" +
                    expand(piece("status " + std::to_string(status)));
        return text;
    }

    const Pieces& pieces_;
};

// A paragraph of an option the table no longer has would be left out of the page unseen.
void checkOptionPieces(const Pieces& pieces) {
    const std::string mark = "option ";
    for (const auto& [name, text] : pieces) {
        if (!startsWith(name, mark)) continue;
        bool inTable = false;
        for (const OptionRow& row : console::optionTable()) inTable = inTable || mark + row.name == name;
        if (!inTable) throw std::runtime_error("the piece \"" + name + "\" is of no option in the table");
    }
}

std::string withVersion(std::string text, const std::string& version) {
    const std::string mark = "@PROJECT_VERSION@";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + version.size()))
        text.replace(at, mark.size(), version);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: write_manual_page OWN_PAGE SHARED_PIECES VERSION OUTPUT\n", stderr);
        return 2;
    }
    try {
        Pieces pieces;
        const std::string page = splitPieces(linesOf(argv[1]), pieces);
        splitPieces(linesOf(argv[2]), pieces);
        checkOptionPieces(pieces);
        const std::string text = withVersion(PageWriter(pieces).expand(page), argv[3]);
        std::ofstream out(argv[4]);
        out << text;
        out.close();
        if (!out) throw std::runtime_error(std::string(argv[4]) + ": cannot be written");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "write_manual_page: %s: %s\n", argv[1], failure.what());
        return 1;
    }
    return 0;
}
