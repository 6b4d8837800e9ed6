#include "frontends/terminal/terminal_notes.h"

#include <cerrno>
#include <cstdio>

#include "core/printable_text.h"
#include "frontends/terminal/terminal_curses.h"

namespace console {

namespace {

// xterm's title stack, which terminals without it ignore: the person's title is kept
// before the first change and given back at the end.
const std::string pushTitle = "\x1b[22;2t";
const std::string popTitle = "\x1b[23;2t";

std::string capabilityText(const char* name) {
    const char* capability = tigetstr(name);
    if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) return {};
    return capability;
}

// The terminal's status line where its description gives one, else xterm's title sequence
// where it says it takes it; nothing without either.
std::pair<std::string, std::string> titleSequences() {
    const std::string toStatusLine = capabilityText("tsl");
    const std::string fromStatusLine = capabilityText("fsl");
    if (tigetflag("hs") == 1 && !toStatusLine.empty() && !fromStatusLine.empty())
        return {toStatusLine, fromStatusLine};
    if (tigetflag("XT") == 1) return {"\x1b]2;", "\a"};
    return {};
}

// Control characters would end the title early or move the cursor, and other bytes than
// ASCII are not the locale's when it is not UTF-8.
std::string shownText(const std::string& text, TerminalCharacterSet characters) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = byte >= ' ' && byte != 127 && (byte < 128 || sendsUtf8(characters));
        shown += kept ? c : '?';
    }
    return shown;
}

void send(const std::string& bytes) {
    std::fputs(bytes.c_str(), stdout);
    std::fflush(stdout);
}

std::string ofThisProgram(const std::string& line) {
    return printableText(program_invocation_short_name) + ": " + line;
}

}  // namespace

void TerminalNotes::learnTitle(TerminalCharacterSet characters) {
    characters_ = characters;
    titleSequences_ = titleSequences();
}

void TerminalNotes::tellNow(const std::string& line) {
    const std::string note = ofThisProgram(line);
    lineBelow_ = shownText(note, characters_);
    if (titleSequences_.first.empty()) return;
    if (!titleChanged_) {
        send(pushTitle);
        titleChanged_ = true;
    }
    send(titleSequences_.first + lineBelow_ + titleSequences_.second);
}

void TerminalNotes::tellAtTheEnd(const std::string& line) { waiting_ += ofThisProgram(line) + "\n"; }

std::string TerminalNotes::titleRestore() const { return titleChanged_ ? popTitle : std::string(); }

void TerminalNotes::giveTitleBack() {
    if (!titleChanged_) return;
    titleChanged_ = false;
    send(popTitle);
}

void TerminalNotes::showWaiting() {
    std::fputs(waiting_.c_str(), stderr);
    std::fflush(stderr);
    waiting_.clear();
}

}  // namespace console
