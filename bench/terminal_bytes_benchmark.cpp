// What the terminal front end sends through a real pty: the bytes for one keystroke into
// an entry field, and for a whole graph. Counted, not timed; each runs once.
#include <benchmark/benchmark.h>

#include <string>

#include "pty_session.h"

namespace bench {
namespace {

// From the menu to the degree question of the homework, on the graphics screen.
bool openHomework(PtySession& session) {
    session.drain();
    return session.type("2").find("DEGREE") != std::string::npos;
}

// A digit and Backspace in turn, so the field never fills; each counted apart. The
// benchmark's argument is the locale: 0 for UTF-8, 1 for ASCII alone.
void TerminalBytesPerKeystroke(benchmark::State& state) {
    PtySession session(NEWTON_UNIT_PATH, state.range(0) == 0 ? "C.UTF-8" : "C");
    if (!session.started() || !openHomework(session)) {
        state.SkipWithError("the terminal front end did not reach the degree question");
        return;
    }
    constexpr int keystrokes = 10;
    std::size_t digitBytes = 0, backspaceBytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < keystrokes; ++i) {
            digitBytes += session.type("1").size();
            backspaceBytes += session.type("\x7f").size();
        }
    }
    const double count = double(keystrokes * state.iterations());
    state.counters["digit_bytes"] = double(digitBytes) / count;
    state.counters["backspace_bytes"] = double(backspaceBytes) / count;
    state.SetLabel(state.range(0) == 0 ? "UTF-8" : "ASCII");
}
BENCHMARK(TerminalBytesPerKeystroke)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void TerminalBytesForFullGraph(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        PtySession session(NEWTON_UNIT_PATH);
        if (!session.started() || !openHomework(session)) {
            state.SkipWithError("the terminal front end did not reach the degree question");
            return;
        }
        // x^2 - 2, kept; no starting value; the interval [-2, 2], kept: the last key draws it.
        for (const char* keys : {"2\r", "1\r", "0\r", "-2\r", " ", " ", "n", "-2\r", "2\r"})
            session.type(keys);
        const std::string graph = session.type(" ");
        if (graph.find("CAN YOU GIVE") == std::string::npos) {
            state.SkipWithError("the graph was not followed by the starting-point question");
            return;
        }
        bytes = graph.size();
    }
    state.counters["graph_bytes"] = double(bytes);
}
BENCHMARK(TerminalBytesForFullGraph)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
