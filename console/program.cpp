#include "program.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "chaining.h"
#include "command_line.h"
#include "front_end_choice.h"
#include "headless_front_end.h"
#include "key_script.h"

#ifdef __EMSCRIPTEN__
#include "browser_front_end.h"
#include "browser_handover.h"
#endif

namespace console {

namespace {

struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

#ifdef __EMSCRIPTEN__
// In a web page there is only the page: no terminal, no window, no files, and the
// hand-over waits in the session's storage.
std::unique_ptr<FrontEnd> frontEndOf(ConsoleKind, const CommandLine&) {
    return std::make_unique<BrowserFrontEnd>(BrowserSettings::fromPage());
}

std::unique_ptr<FrontEnd> frontEndOfHandover(const Handover& handover) {
    const auto kind = handover.frontEnd.find("console");
    if (kind == handover.frontEnd.end()) throw HandoverError("hand-over: the front end is missing");
    if (kind->second != "browser")
        throw HandoverError("hand-over: the front end '" + kind->second + "' cannot run in a web page");
    return std::make_unique<BrowserFrontEnd>(BrowserSettings::fromHandover(handover.frontEnd));
}

std::optional<std::string> handoverTextOf(const CommandLine&, const ProgramInfo& info) {
    return takeStoredHandover(info.name);
}
#else
std::string readKeyScript(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw StartError("cannot read the key script " + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

HeadlessSettings headlessSettingsOf(const CommandLine& line) {
    HeadlessSettings settings;
    if (line.keysFile) settings.keys = parseKeyScript(readKeyScript(*line.keysFile));
    settings.dumpTextFile = line.dumpTextFile;
    settings.dumpPngFile = line.dumpPngFile;
    settings.traceFile = line.traceFile;
    return settings;
}

std::unique_ptr<FrontEnd> interactiveFrontEnd(ConsoleKind kind, const CarriedSettings& carried) {
    if (kind == ConsoleKind::Terminal) {
#ifdef WITH_TERMINAL
        return makeTerminalFrontEnd(carried);
#else
        throw StartError("the terminal front end is not built into this program");
#endif
    }
#ifdef WITH_WINDOW
    return makeWindowFrontEnd(carried);
#else
    (void)carried;
    throw StartError("the window front end is not built into this program");
#endif
}

ConsoleKind automaticKind() {
#ifdef WITH_WINDOW
    if (windowDisplayAvailable()) return ConsoleKind::Window;
#endif
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return ConsoleKind::Terminal;
    throw StartError("no display and no terminal to run in (try --console=headless)");
}

std::unique_ptr<FrontEnd> frontEndOf(ConsoleKind kind, const CommandLine& line) {
    if (kind == ConsoleKind::Headless) return std::make_unique<HeadlessFrontEnd>(headlessSettingsOf(line));
    if (kind == ConsoleKind::Auto) kind = automaticKind();
    return interactiveFrontEnd(kind, {});
}

std::unique_ptr<FrontEnd> frontEndOfHandover(const Handover& handover) {
    const auto kind = handover.frontEnd.find("console");
    if (kind == handover.frontEnd.end()) throw HandoverError("hand-over: the front end is missing");
    if (kind->second == "headless")
        return std::make_unique<HeadlessFrontEnd>(HeadlessSettings::fromHandover(handover.frontEnd));
    if (kind->second == "terminal") return interactiveFrontEnd(ConsoleKind::Terminal, handover.frontEnd);
    if (kind->second == "window") return interactiveFrontEnd(ConsoleKind::Window, handover.frontEnd);
    throw HandoverError("hand-over: unknown front end '" + kind->second + "'");
}

std::optional<std::string> handoverTextOf(const CommandLine& line, const ProgramInfo&) {
    if (!line.handoverDescriptor) return std::nullopt;
    return readHandoverText(*line.handoverDescriptor);
}
#endif

int runChecked(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const std::string executable = argc > 0 ? argv[0] : info.name;
    if (line.help) {
        std::cout << usageText(executable, info.summary);
        return 0;
    }
    if (line.version) {
        std::cout << info.name << " " << PACKAGE_VERSION << "\n";
        return 0;
    }

    // Everything from outside is checked before anything is shown.
    Screen screen;
    StateRecord state;
    std::unique_ptr<FrontEnd> frontEnd;
    StartKind start = StartKind::OnItsOwn;
    if (const auto handoverText = handoverTextOf(line, info)) {
        const Handover handover = parseHandover(*handoverText);
        info.checkState(handover.state);
        state = handover.state;
        frontEnd = frontEndOfHandover(handover);
        screen.restore(handover.screen);
        start = StartKind::Chained;
    } else {
        state = info.defaultState(line.displayKind.value_or("C"));
        frontEnd = frontEndOf(line.console, line);
    }

    Console console(*frontEnd, screen);
    frontEnd->traceStart(info.name, state);
    ProgramEnd end;
    try {
        body(console, state, start);
    } catch (const ProgramEnd& ended) {
        end = ended;
    }
    const std::string failure = frontEnd->finish(screen, end.reason);
    if (!end.message.empty()) std::cerr << info.name << ": " << end.message << "\n";
    if (!failure.empty()) {
        std::cerr << info.name << ": " << failure << "\n";
        if (end.status == 0) return 1;
    }
    return end.status;
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
    try {
        return runChecked(argc, argv, info, body);
    } catch (const CommandLineError& error) {
        std::cerr << info.name << ": " << error.what() << "\n";
    } catch (const KeyScriptError& error) {
        std::cerr << info.name << ": " << error.what() << "\n";
    } catch (const HandoverError& error) {
        std::cerr << info.name << ": " << error.what() << "\n";
    } catch (const StartError& error) {
        std::cerr << info.name << ": " << error.what() << "\n";
    }
    return badInputStatus;
}

}  // namespace console
