// What the terminal front end tells the person while it holds the terminal, without touching
// the screen: a note in the terminal's title, given back at the end, and on the line below
// the screen; and the lines for standard error, which wait until the terminal is given back,
// so that they neither garble the screen nor vanish with it, and travel along a chain.
#pragma once

#include <string>
#include <utility>

#include "frontends/terminal/terminal_characters.h"

namespace console {

class TerminalNotes {
public:
    // The lines for standard error that the program before left waiting.
    explicit TerminalNotes(std::string waiting = {}) : waiting_(std::move(waiting)) {}

    // Once the terminal library has read the terminal's description: how a title is set.
    void learnTitle(TerminalCharacterSet characters);
    // In the title and below the screen at once; this program's name goes before the line.
    void tellNow(const std::string& line);
    // On standard error once the terminal is given back.
    void tellAtTheEnd(const std::string& line);

    // What the line below the screen shows; empty before the first note.
    const std::string& lineBelowScreen() const { return lineBelow_; }
    // What gives the person's title back, for a restore after a crash; empty while the
    // title is unchanged.
    std::string titleRestore() const;
    void giveTitleBack();
    // The lines still waiting, carried to the next program.
    const std::string& waiting() const { return waiting_; }
    // Writes them to standard error, once the terminal is the person's again.
    void showWaiting();

private:
    TerminalCharacterSet characters_ = TerminalCharacterSet::Utf8;
    // What goes before and after a title; empty where the terminal has no title.
    std::pair<std::string, std::string> titleSequences_;
    bool titleChanged_ = false;
    std::string lineBelow_;
    std::string waiting_;
};

}  // namespace console
