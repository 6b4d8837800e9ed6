// Any byte string as the hand-over a chained program reads, taken the way a program takes
// it: the text, the package state, the front end's values, then the screen.
// Either all of it is accepted and usable, or a HandoverError or KeyScriptError says why.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/key_script.h"
#include "core/screen.h"
#include "frontends/headless/headless_front_end.h"
#include "fuzz_checks.h"
#include "session/handover.h"
#include "shell/package_state.h"
#include "wrappers/key_recorder.h"
#include "wrappers/key_replay.h"
#include "wrappers/trace.h"
#include "wrappers/transcript.h"

namespace {

// The screen as the next program starts to use it: printing, moving and drawing must all
// work on whatever state was accepted.
void useRestoredScreen(const console::Screen::State& state) {
    // Only the bottom row may hold the cursor just past its last column.
    const bool pastBottomRow = state.row == console::textRows && state.column == console::textColumns + 1;
    if (state.row < 1 || state.row > console::textRows || state.column < 1 ||
        (state.column > console::textColumns && !pastBottomRow))
        fuzz::finding("restored cursor off the screen", "");
    console::Screen screen;
    screen.restore(state);
    if (screen.foreground() > 15 || screen.background() > 15 || screen.border() > 15)
        fuzz::finding("restored colour out of range", "");
    screen.print("END OF EXECUTION");
    screen.endLine();
    screen.setTextMode();
    screen.locate(25, 80);
    screen.print("XY");
    screen.setGraphicsMode();
    screen.drawLine(0, 0, 639, 199);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    console::Handover handover;
    try {
        handover = console::parseHandover(text);
        const shell::PackageState state = shell::PackageState::fromRecord(handover.state);
        if (shell::PackageState::fromRecord(state.record()) != state)
            fuzz::finding("package state does not survive its own record", text);
        // The settings each kind of front end takes from the hand-over.
        const auto frontEnd = console::carriedFrontEndName(handover.carried);
        if (frontEnd == "headless") console::HeadlessSettings::read(handover.carried);
        if (frontEnd == "terminal" || frontEnd == "window") console::ReplaySettings::read(handover.carried);
        console::TraceSettings::read(handover.carried);
        console::RecordSettings::read(handover.carried);
        console::TranscriptSettings::read(handover.carried);
    } catch (const console::HandoverError& error) {
        const std::string_view message = error.what();
        if (message.substr(0, 15) == "package state: ") {
            fuzz::requireClearMessage(message, "package state: ");
        } else {
            fuzz::requireClearMessage(message, "hand-over: ");
        }
        return 0;
    } catch (const console::KeyScriptError& error) {
        fuzz::requireClearMessage(error.what(), "key script: ");
        return 0;
    }
    useRestoredScreen(handover.screen);
    // What was accepted is passed on again at the next chaining: it must read back the same.
    const std::string written = console::serializeHandover(handover);
    try {
        if (console::serializeHandover(console::parseHandover(written)) != written)
            fuzz::finding("hand-over changes when passed on", written);
    } catch (const console::HandoverError& error) {
        fuzz::finding("passed-on hand-over refused", error.what());
    }
    return 0;
}
