// The one place that knows which front ends this program was built with.
#include "start/front_end_registry.h"

#include <unistd.h>

#include "core/key_script.h"
#include "core/printable_text.h"
#include "frontends/headless/headless_front_end.h"

#ifdef WITH_TERMINAL
#include "frontends/terminal/terminal_front_end.h"
#endif
#ifdef WITH_WINDOW
#include "frontends/window/window_module.h"
#endif
#ifdef __EMSCRIPTEN__
#include "frontends/browser/browser_front_end.h"
#endif

namespace console {

namespace {

[[maybe_unused]] std::unique_ptr<FrontEnd> makeHeadless(const FrontEndStart& start) {
    if (!start.carried.empty())
        return std::make_unique<HeadlessFrontEnd>(HeadlessSettings::read(start.carried));
    HeadlessSettings settings;
    settings.keys = start.scriptKeys;
    settings.dumpTextFile = start.line.dumpTextFile;
    settings.dumpPngFile = start.line.dumpPngFile;
    settings.dumpPictureFile = start.line.dumpPictureFile;
    return std::make_unique<HeadlessFrontEnd>(std::move(settings));
}

[[maybe_unused]] bool terminalHere() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

#ifdef WITH_TERMINAL
std::unique_ptr<FrontEnd> makeTerminal(const FrontEndStart& start) {
    return std::make_unique<TerminalFrontEnd>(
        TerminalSettings::read(start.carried), start.handedOverScreen,
        start.line.visibleBell ? TerminalBell::Visible : TerminalBell::Audible);
}
#else
[[maybe_unused]] constexpr std::nullptr_t makeTerminal = nullptr;
#endif

#ifdef WITH_WINDOW
std::unique_ptr<FrontEnd> makeWindow(const FrontEndStart& start) {
    return makeWindowFrontEnd({start.carried, start.line.scaling});
}
// Without its module the window is not there to choose, as without a display.
bool windowHere() { return windowDisplayAvailable() && windowModuleLoads(); }
#else
[[maybe_unused]] constexpr std::nullptr_t makeWindow = nullptr;
[[maybe_unused]] constexpr std::nullptr_t windowHere = nullptr;
#endif

#ifdef __EMSCRIPTEN__
// In a web page there is only the page: no terminal, no window, no files.
std::unique_ptr<FrontEnd> makeBrowser(const FrontEndStart& start) {
    return std::make_unique<BrowserFrontEnd>(start.carried.empty() ? BrowserSettings::fromPage()
                                                                   : BrowserSettings::read(start.carried));
}
bool always() { return true; }

constexpr FrontEndEntry registry[] = {
    {"browser", makeBrowser, 1, always, KeysGiven::AsInput, StandardStreams::Free},
};
#else
constexpr FrontEndEntry registry[] = {
    {"terminal", makeTerminal, 2, terminalHere, KeysGiven::AsReplayed, StandardStreams::Taken},
    {"window", makeWindow, 1, windowHere, KeysGiven::AsReplayed, StandardStreams::Free},
    {"headless", makeHeadless, 0, nullptr, KeysGiven::AsInput, StandardStreams::Free},
};
#endif

}  // namespace

std::span<const FrontEndEntry> frontEndRegistry() { return registry; }

const FrontEndEntry* registeredFrontEnd(std::string_view name) {
    for (const auto& entry : registry)
        if (entry.name == name) return &entry;
    return nullptr;
}

HandoverError unregisteredFrontEndError(const std::string& name) {
#ifdef __EMSCRIPTEN__
    return HandoverError("hand-over: the front end '" + printableText(name) + "' cannot run in a web page");
#else
    return HandoverError("hand-over: unknown front end '" + printableText(name) + "'");
#endif
}

std::string nothingToRunInMessage() {
    return "no display and no terminal to run in (try --console=headless)";
}

}  // namespace console
