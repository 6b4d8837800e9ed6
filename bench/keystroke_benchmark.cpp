// One keystroke into an entry field, from the key arriving to the screen model showing
// it: the keys alternate between a digit and Backspace in the homework's 8-cell field.
#include <benchmark/benchmark.h>

#include "field_typing.h"

namespace bench {
namespace {

void KeystrokeIntoEntryField(benchmark::State& state) {
    BenchFrontEnd frontEnd;
    bool digitNext = true;
    frontEnd.nextKey = [&]() -> std::optional<console::Key> {
        if (!state.KeepRunning()) return std::nullopt;
        const console::Key key = digitNext ? console::Key::plain('5') : console::keys::backspace;
        digitNext = !digitNext;
        return key;
    };
    typeIntoField(frontEnd, state.range(0) == 1 ? console::ScreenMode::Graphics : console::ScreenMode::Text);
}
BENCHMARK(KeystrokeIntoEntryField)->ArgName("graphics")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace bench
