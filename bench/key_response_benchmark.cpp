// How long a key takes to be answered where the answer takes longest: the keys that graph a
// polynomial of degree 99 in each unit, Esc alone in the terminal, and the processor a
// window uses while it waits for a key. Limits: a key is answered within 100 ms, which a
// person does not notice as a wait; Esc within 500 ms; a waiting window takes under 1 % of
// a processor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench_front_end.h"
#include "bisection/bisection_unit.h"
#include "child_processes.h"
#include "core/key_script.h"
#include "newton/newton_unit.h"
#include "pty_session.h"
#include "session/console.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Hands out the keys of a script at once and times the last one: from handing it out to
// the unit's next wait for a key, when the unit has answered it in full.
class TimedLastKey {
public:
    TimedLastKey(BenchFrontEnd& frontEnd, const std::string& script)
        : keys_(console::parseKeyScript(script)) {
        frontEnd.nextKey = [this]() -> std::optional<console::Key> {
            if (next_ == keys_.size()) {
                answered_ = Clock::now();
                return std::nullopt;
            }
            if (next_ + 1 == keys_.size()) typed_ = Clock::now();
            return keys_[next_++];
        };
    }
    bool answered() const { return next_ == keys_.size() && answered_ > typed_; }
    double seconds() const { return std::chrono::duration<double>(answered_ - typed_).count(); }

private:
    std::vector<console::Key> keys_;
    std::size_t next_ = 0;
    Clock::time_point typed_{};
    Clock::time_point answered_{};
};

// x^99 - .5: a full Horner scheme of 99 steps for every value, and no overflow near its
// root .993.
void setDegree99(poly::Workbench& workbench) {
    workbench.polynomial.degree = 99;
    for (std::size_t i = 0; i < 100; ++i) workbench.polynomial.coeff[i] = 0.0F;
    workbench.polynomial.coeff[99] = 1.0F;
    workbench.polynomial.coeff[0] = -0.5F;
}

// The homework's iteration of a unit from its first question; the last key of the script
// is timed.
template <class Unit>
void LastKeyOfTheIteration(benchmark::State& state, const char* script) {
    for (auto _ : state) {
        BenchFrontEnd frontEnd;
        console::Screen screen;
        console::Console console(frontEnd, screen);
        Unit unit(console, shell::defaultPackageState("C"));
        unit.shell.buildBlanks();
        unit.shell.buildKeySetTable();
        unit.workbench.prepareGraphicsScreen();
        setDegree99(unit.workbench);
        TimedLastKey timed(frontEnd, script);
        try {
            unit.beginIteration();
        } catch (const console::ProgramEnd&) {
            // The unit waits for the key after the timed one.
        }
        if (!timed.answered()) {
            state.SkipWithError("the unit did not wait for a key after the timed one");
            break;
        }
        state.SetIterationTime(timed.seconds());
    }
}
// The guess: 30 Newton steps, the graph over the guesses, the first tangent.
void NewtonGuess(benchmark::State& state) { LastKeyOfTheIteration<newton::NewtonUnit>(state, "1<Enter>"); }
BENCHMARK(NewtonGuess)->UseManualTime()->Unit(benchmark::kMillisecond);
// The subinterval kept: its graph and the first halving step.
void BisectionSubintervalKept(benchmark::State& state) {
    LastKeyOfTheIteration<bisection::BisectionUnit>(state, "0<Enter>1<Enter><Space>");
}
BENCHMARK(BisectionSubintervalKept)->UseManualTime()->Unit(benchmark::kMillisecond);

// Esc alone at the menu, refused with the bell: the terminal tells it from the start of a
// longer key by a short wait, which is most of this time.
void EscAloneInTheTerminal(benchmark::State& state) {
    PtySession program(NEWTON_UNIT_PATH);
    if (!program.started() || program.drain().empty()) {
        state.SkipWithError("the program did not start in a pty");
        return;
    }
    for (auto _ : state) {
        const auto typed = Clock::now();
        if (!program.typeAndWaitFor("\x1b", '\a', 2000)) {
            state.SkipWithError("no bell for Esc");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - typed).count());
    }
}
BENCHMARK(EscAloneInTheTerminal)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

bool installed(const std::string& command) {
    return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

// Processor time a process has used so far, in seconds.
double processorSeconds(pid_t pid) { return double(processorTicks(pid)) / double(sysconf(_SC_CLK_TCK)); }

// A window waiting for a key on an X server of its own, for one second at a time: the time
// shown is the processor time it took in that second.
void WindowProcessorShareWhileWaiting(benchmark::State& state) {
    if (!installed("Xvfb") || !installed("xdotool")) {
        state.SkipWithError("needs the Debian packages xvfb and xdotool");
        return;
    }
    const VirtualDisplay display;
    if (display.name.empty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    const pid_t program =
        spawn({NEWTON_UNIT_PATH, "--console=window"},
              environmentWith({"DISPLAY=" + display.name, "SDL_AUDIODRIVER=dummy"}), nullptr);
    const bool shown = program > 0 && std::system(("DISPLAY=" + display.name +
                                                   " timeout 10 xdotool search --sync --onlyvisible --name "
                                                   "newton-unit >/dev/null 2>&1")
                                                      .c_str()) == 0;
    if (!shown) {
        stop(program);
        state.SkipWithError("no window appeared");
        return;
    }
    // Past the first pictures, so that only the waiting is measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    double processor = 0;
    double wall = 0;
    for (auto _ : state) {
        const double before = processorSeconds(program);
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double used = processorSeconds(program) - before;
        processor += used;
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(used);
    }
    state.counters["processor_share"] = wall > 0 ? processor / wall : 0;
    stop(program);
}
BENCHMARK(WindowProcessorShareWhileWaiting)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
