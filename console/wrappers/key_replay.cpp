#include "wrappers/key_replay.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/key_script.h"
#include "core/printable_text.h"
#include "session/handover.h"

namespace console {

namespace {

const char* const replayKeysSetting = "replay-keys";
const char* const keyDelaySetting = "key-delay";
// Short enough that a window waiting on the script still redraws and moves smoothly, and
// that a screen shown again is seen at once.
constexpr int pauseSliceMilliseconds = 20;

class SystemClock : public ReplayClock {
public:
    void sleepFor(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

ReplayClock& systemReplayClock() {
    static SystemClock clock;
    return clock;
}

std::optional<ReplaySettings> ReplaySettings::read(const CarriedValues& values) {
    const auto keys = values.find(replayKeysSetting);
    if (keys == values.end()) return std::nullopt;
    ReplaySettings settings;
    settings.keys = parseKeyScript(keys->second);
    if (const auto delay = values.find(keyDelaySetting); delay != values.end()) {
        const auto milliseconds = keyDelayOf(delay->second);
        if (!milliseconds)
            throw HandoverError("hand-over: the key delay '" + printableText(delay->second) +
                                "' is not a number of milliseconds");
        settings.delayMilliseconds = *milliseconds;
    }
    return settings;
}

void ReplaySettings::write(CarriedValues& values) const {
    values[replayKeysSetting] = keyScriptOf(keys);
    values[keyDelaySetting] = std::to_string(delayMilliseconds);
}

KeyReplay::KeyReplay(std::unique_ptr<FrontEnd> inner, ReplaySettings settings, ReplayClock& clock)
    : PassingFrontEnd(std::move(inner)),
      pending_(settings.keys.begin(), settings.keys.end()),
      delayMilliseconds_(settings.delayMilliseconds),
      clock_(clock) {}

std::optional<Key> KeyReplay::waitForKey() {
    if (pending_.empty()) return inner().waitForKey();
    const Key key = pending_.front();
    // A pause of the script holds the screen for its own length instead of the delay.
    hold(key.isPause() ? key.pauseMilliseconds() : delayMilliseconds_);
    pending_.pop_front();
    return key;
}

// The screen was shown just before the wait; the pause leaves it in view for the whole
// time. Keys typed meanwhile are dropped, and whatever hid the screen is followed.
void KeyReplay::hold(int milliseconds) {
    int left = milliseconds;
    for (;;) {
        inner().discardTypeAhead();
        if (inner().screenHidden()) {
            left = milliseconds;
            clock_.sleepFor(std::chrono::milliseconds(pauseSliceMilliseconds));
            continue;
        }
        if (left <= 0) return;
        const int slice = std::min(left, pauseSliceMilliseconds);
        clock_.sleepFor(std::chrono::milliseconds(slice));
        left -= slice;
    }
}

void KeyReplay::prepareHandover(const std::string& nextProgram, Handover& handover) {
    inner().prepareHandover(nextProgram, handover);
    if (pending_.empty()) return;
    ReplaySettings rest;
    rest.keys.assign(pending_.begin(), pending_.end());
    rest.delayMilliseconds = delayMilliseconds_;
    rest.write(handover.carried);
}

}  // namespace console
