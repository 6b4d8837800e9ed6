// One keystroke into an entry field, from the key arriving to the screen model showing
// it: the keys alternate between a digit and Backspace in the homework's 8-cell field.
#include <benchmark/benchmark.h>

#include "bench_front_end.h"
#include "session/console.h"
#include "shell/shell.h"

namespace bench {
namespace {

void KeystrokeIntoEntryField(benchmark::State& state) {
    BenchFrontEnd frontEnd;
    console::Screen screen;
    console::Console console(frontEnd, screen);
    shell::Shell shell(console, shell::defaultPackageState("C"), shell::UnitProfile{});
    shell.buildBlanks();
    shell.buildKeySetTable();
    // The homework's fields are on the graphics screen, where every character is drawn.
    if (state.range(0) == 1) console.setGraphicsScreen();
    bool digitNext = true;
    frontEnd.nextKey = [&]() -> std::optional<console::Key> {
        if (!state.KeepRunning()) return std::nullopt;
        const console::Key key = digitNext ? console::Key::plain('5') : console::keys::backspace;
        digitNext = !digitNext;
        return key;
    };
    shell.keySet = shell::SignedDecimal;
    shell.fieldRow = 25;
    shell.fieldColumn = 71;
    shell.fieldWidth = 8;
    try {
        shell.editField();
    } catch (const console::ProgramEnd&) {
        // The benchmark has had its keys.
    }
}
BENCHMARK(KeystrokeIntoEntryField)->ArgName("graphics")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace bench
