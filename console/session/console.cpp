#include "session/console.h"

#include "core/number_text.h"
#include "session/chaining.h"

namespace console {

Console::Console(FrontEnd& frontEnd, Screen& screen) : frontEnd_(frontEnd), screen_(screen) {}

void Console::printAt(int16_t row, int16_t column, std::string_view text) {
    screen_.locate(row, column);
    screen_.print(text);
}

void Console::printLine(std::string_view text) {
    screen_.print(text);
    screen_.endLine();
}

void Console::printNumber(Single value) { screen_.print(numberText(value) + " "); }

void Console::setColours(std::uint8_t foreground, std::uint8_t background) {
    screen_.setForeground(foreground);
    screen_.setBackground(background);
}

std::string Console::waitForKey() {
    frontEnd_.present(screen_);
    // Every front end and wrapper has been shown it; what changes from here is the next change.
    screen_.markShown();
    // A script's pause has held the screen on its way here; the program waits on for a key.
    auto key = frontEnd_.waitForKey();
    while (key && key->isPause()) key = frontEnd_.waitForKey();
    if (!key) throw ProgramEnd{0, EndReason::KeysRanOut, {}};
    return key->text();
}

std::string Console::waitForKey(std::span<const Key> accepted) {
    frontEnd_.offerKeys(accepted);
    return waitForKey();
}

void Console::chain(const std::string& program, const StateRecord& state) {
    Handover handover{state, screen_.state(), {}};
    frontEnd_.prepareHandover(program, handover);
    const ChainFailure failure = chainTo(program, handover);
    throw ProgramEnd{failure.status, EndReason::Failed, failure.message};
}

}  // namespace console
