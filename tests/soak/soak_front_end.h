// A front end that types the soak's keys into a unit in this process and checks the
// invariants each time the unit shows its screen, that is after every key. It never lets
// the unit chain: the chain ends the run instead, so nothing is started.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "key_chooser.h"
#include "poly/workbench.h"
#include "screen_invariants.h"
#include "session/front_end.h"

namespace soak {

// A check of a unit's own values, such as the columns of its iteration.
using UnitCheck = std::function<std::string(const poly::Workbench&)>;

class SoakFrontEnd : public console::FrontEnd {
public:
    SoakFrontEnd(std::uint32_t seed, long keyBudget, std::chrono::seconds timeBudget, UnitCheck unitCheck);

    // The unit that the keys go to next; its screen is the one shown.
    void attach(const poly::Workbench& unit);
    // Checks once more when a run of the unit has ended.
    void runEnded();

    void present(const console::Screen& screen) override;
    std::optional<console::Key> waitForKey() override;
    void discardTypeAhead() override {}
    void beep() override { ++beeps; }
    // Counts the chain and ends the run, before anything is handed over.
    void prepareHandover(const std::string& nextProgram, console::Handover& handover) override;
    std::string finish(const console::Screen&, console::EndReason) override { return {}; }

    bool exhausted() const { return keysLeft_ <= 0 || failed() || outOfTime(); }
    bool failed() const { return !fault.empty(); }
    void fail(const std::string& what);

    long keysTyped = 0;
    long beeps = 0;
    long chains = 0;
    std::chrono::steady_clock::duration slowestKey{};
    std::string slowestKeyQuestion;
    std::set<std::string> questionsAsked;
    std::string fault;  // the first broken invariant, with what led to it

private:
    bool outOfTime() const { return std::chrono::steady_clock::now() > deadline_; }
    void check(const console::Screen& screen);
    std::string recentKeys() const;

    KeyChooser chooser_;
    long keysLeft_;
    std::chrono::steady_clock::time_point deadline_;
    UnitCheck unitCheck_;
    const poly::Workbench* unit_ = nullptr;
    const console::Screen* screen_ = nullptr;
    PolynomialRows polynomialRows_;
    std::optional<std::chrono::steady_clock::time_point> keyTypedAt_;
    std::deque<console::Key> recent_;
};

}  // namespace soak
