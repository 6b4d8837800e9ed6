// What lies between the screen model and the outside: showing, keys, sound.
#pragma once

#include <optional>
#include <string>

#include "handover.h"
#include "key.h"
#include "screen.h"

namespace console {

enum class EndReason { Ended, KeysRanOut };

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Shows the screen as it stands now; called before every wait and at the end.
    virtual void present(const Screen& screen) = 0;
    // Blocks until a key arrives; nothing when no key will ever come (the script ran out).
    virtual std::optional<Key> waitForKey() = 0;
    // Forgets keys typed before now.
    virtual void discardTypeAhead() = 0;
    virtual void beep() = 0;
    // Events a person may want to follow afterwards; only the headless front end keeps them.
    virtual void traceStart(const std::string& program, const StateRecord& state) = 0;
    virtual void traceChain(const std::string& program, const StateRecord& state) = 0;
    // Adds what this front end must carry into the next program.
    virtual void prepareHandover(Handover& handover) = 0;
    // The program ends; writes what must outlive it and gives the terminal or window back.
    // Returns what could not be written, or nothing.
    virtual std::string finish(const Screen& screen, EndReason reason) = 0;
};

}  // namespace console
