// What the terminal front end sends through a real pty: the bytes for one keystroke into
// an entry field, and for a whole graph. Counted, not timed; each runs once.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace bench {
namespace {

// Output that pauses this long is taken as complete.
constexpr int quietMilliseconds = 300;

class PtySession {
public:
    explicit PtySession(const char* program) {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        child_ = forkpty(&master_, nullptr, nullptr, &size);
        if (child_ == 0) {
            setenv("TERM", "xterm-256color", 1);
            execl(program, program, "--console=terminal", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~PtySession() {
        if (child_ <= 0) return;
        kill(child_, SIGTERM);
        waitpid(child_, nullptr, 0);
        close(master_);
    }
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    bool started() const { return child_ > 0; }

    // Everything the program writes until it falls quiet.
    std::string drain() {
        std::string output;
        char buffer[65536];
        pollfd ready{master_, POLLIN, 0};
        while (poll(&ready, 1, quietMilliseconds) > 0) {
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            output.append(buffer, std::size_t(n));
        }
        return output;
    }

    // Types the keys and gives back what the program answered.
    std::string type(const std::string& keys) {
        if (write(master_, keys.data(), keys.size()) != ssize_t(keys.size())) return {};
        return drain();
    }

private:
    pid_t child_ = -1;
    int master_ = -1;
};

// From the menu to the degree question of the homework, on the graphics screen.
bool openHomework(PtySession& session) {
    session.drain();
    return session.type("2").find("DEGREE") != std::string::npos;
}

void TerminalBytesPerKeystroke(benchmark::State& state) {
    PtySession session(NEWTON_UNIT_PATH);
    if (!session.started() || !openHomework(session)) {
        state.SkipWithError("the terminal front end did not reach the degree question");
        return;
    }
    constexpr int keystrokes = 20;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A digit and Backspace in turn, so the field never fills.
        for (int i = 0; i < keystrokes; ++i) bytes += session.type(i % 2 == 0 ? "1" : "\x7f").size();
    }
    state.counters["bytes_per_key"] = double(bytes) / double(keystrokes * state.iterations());
}
BENCHMARK(TerminalBytesPerKeystroke)->Iterations(1)->Unit(benchmark::kMillisecond);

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
