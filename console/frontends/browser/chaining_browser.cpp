// Chaining between the pages of the package: the hand-over waits in the session's storage
// while the browser goes to the next program's page.
#include <cstdlib>

#include "session/chaining.h"

// Functions of the page's script library (frontends/browser/browser_page_library.js).
extern "C" {
// Takes the hand-over waiting for this program in the session's storage, or null; the
// caller frees it.
char* browser_page_take_handover(const char* program);
// Stores the hand-over for the program and goes to its page, never to return; returns
// only when it cannot: 1 when the page is missing, 2 when the hand-over cannot be stored.
int browser_page_chain(const char* program, const char* page, const char* handover);
}

namespace console {

std::string executableOf(const std::string& program) {
    std::string name;
    for (char c : program) name += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return name + ".html";
}

ChainFailure chainTo(const std::string& program, const Handover& handover) {
    const std::string page = executableOf(program);
    const std::string text = serializeHandover(handover);
    const int failure = browser_page_chain(program.c_str(), page.c_str(), text.c_str());
    if (failure == 1)
        return {missingProgramStatus, "cannot start " + program + ": the page " + page + " is missing"};
    return {unstartableProgramStatus, "cannot start " + program + ": the hand-over could not be stored"};
}

std::optional<std::string> handedOverText(std::optional<int>, const std::string& program) {
    char* stored = browser_page_take_handover(program.c_str());
    if (stored == nullptr) return std::nullopt;
    std::string text(stored);
    std::free(stored);
    return text;
}

}  // namespace console
