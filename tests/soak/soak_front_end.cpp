#include "soak_front_end.h"

#include <vector>

#include "core/key_script.h"

namespace soak {

namespace {
constexpr std::size_t recentKeyCount = 60;
}  // namespace

SoakFrontEnd::SoakFrontEnd(std::uint32_t seed, long keyBudget, std::chrono::seconds timeBudget,
                           UnitCheck unitCheck)
    : chooser_(seed),
      keysLeft_(keyBudget),
      deadline_(std::chrono::steady_clock::now() + timeBudget),
      unitCheck_(std::move(unitCheck)) {}

void SoakFrontEnd::attach(const poly::Workbench& unit) {
    unit_ = &unit;
    screen_ = &unit.console.screen();
    polynomialRows_ = PolynomialRows{};
    keyTypedAt_.reset();
}

void SoakFrontEnd::runEnded() {
    if (screen_ != nullptr) check(*screen_);
    unit_ = nullptr;
    screen_ = nullptr;
}

void SoakFrontEnd::fail(const std::string& what) {
    if (failed()) return;
    fault = what + "\n  after key " + std::to_string(keysTyped) + "; the question was \"" +
            (unit_ != nullptr ? unit_->promptText : std::string()) + "\"\n  the last keys: " + recentKeys();
}

std::string SoakFrontEnd::recentKeys() const {
    return console::keyScriptOf(std::vector<console::Key>(recent_.begin(), recent_.end()));
}

void SoakFrontEnd::check(const console::Screen& screen) {
    // Only reported: how long a key may take is for the benchmarks to say.
    if (keyTypedAt_) {
        const auto took = std::chrono::steady_clock::now() - *keyTypedAt_;
        if (took > slowestKey) {
            slowestKey = took;
            slowestKeyQuestion = unit_->promptText;
        }
        keyTypedAt_.reset();
    }
    for (const auto& found : {screenFault(screen), polynomialRows_.check(screen, *unit_), plotFault(*unit_),
                              unitCheck_ ? unitCheck_(*unit_) : std::string()})
        if (!found.empty()) fail(found);
}

void SoakFrontEnd::present(const console::Screen& screen) {
    if (unit_ == nullptr) return;
    check(screen);
    // The screen is shown before every wait, so a question is waiting in its field now.
    if (const auto found = fieldFault(*unit_); !found.empty()) fail(found);
    questionsAsked.insert(unit_->promptText);
}

std::optional<console::Key> SoakFrontEnd::waitForKey() {
    if (unit_ == nullptr || exhausted()) return std::nullopt;
    const console::Key key = chooser_.next(*unit_);
    --keysLeft_;
    ++keysTyped;
    recent_.push_back(key);
    if (recent_.size() > recentKeyCount) recent_.pop_front();
    keyTypedAt_ = std::chrono::steady_clock::now();
    return key;
}

void SoakFrontEnd::prepareHandover(const std::string&, console::Handover&) {
    ++chains;
    throw console::ProgramEnd{0, console::EndReason::Ended, "chained"};
}

}  // namespace soak
