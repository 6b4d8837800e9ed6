// A front end for benchmarks: nothing is shown, and keys come from a routine given by the
// benchmark, which ends the program by giving none.
#pragma once

#include <functional>
#include <optional>

#include "session/front_end.h"

namespace bench {

class BenchFrontEnd : public console::FrontEnd {
public:
    std::function<std::optional<console::Key>()> nextKey = [] { return std::nullopt; };

    void present(const console::Screen&) override {}
    std::optional<console::Key> waitForKey() override { return nextKey(); }
    void discardTypeAhead() override {}
    void beep() override {}
    void prepareHandover(const std::string&, console::Handover&) override {}
    std::string finish(const console::Screen&, console::EndReason) override { return {}; }
};

}  // namespace bench
