// A key script played visibly through another front end before the student takes over.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/carried_values.h"
#include "session/start_failures.h"
#include "wrappers/passing_front_end.h"

namespace console {

struct ReplaySettings {
    std::vector<Key> keys;
    int delayMilliseconds = defaultKeyDelayMilliseconds;

    // The keys not yet played by the program before, if it was playing a script. Throws
    // KeyScriptError for bad keys and HandoverError for a bad delay.
    static std::optional<ReplaySettings> read(const CarriedValues& values);
    void write(CarriedValues& values) const;
};

// What a replay waits by: the system's clock, or in a test one that only counts.
class ReplayClock {
public:
    virtual ~ReplayClock() = default;
    virtual void sleepFor(std::chrono::milliseconds duration) = 0;
};

ReplayClock& systemReplayClock();

// Types the script's keys one by one as the program asks, each after the delay, so that
// the screen each key answers can be seen; then the wrapped front end's keyboard takes over.
// A pause of the script holds the screen for its length, and the next key follows after the
// delay. While the screen is hidden the script waits, and the time starts again once it is
// back.
class KeyReplay : public PassingFrontEnd {
public:
    KeyReplay(std::unique_ptr<FrontEnd> inner, ReplaySettings settings,
              ReplayClock& clock = systemReplayClock());

    // Keys typed while the script plays are dropped: the student takes over after it.
    std::optional<Key> waitForKey() override;
    // Hands the keys not yet played on, so that the next program goes on playing them.
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;

private:
    void hold(int milliseconds);

    std::deque<Key> pending_;
    int delayMilliseconds_;
    ReplayClock& clock_;
};

}  // namespace console
