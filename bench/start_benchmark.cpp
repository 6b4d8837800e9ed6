// A unit from its start as a process to its first menu, headless: with no keys the
// program shows the menu, finds no key and ends, so the whole run is the start.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace bench {
namespace {

void StartToFirstMenu(benchmark::State& state, const char* program) {
    std::string path = program;
    std::string console = "--console=headless";
    char* arguments[] = {path.data(), console.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 1, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 1, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, path.c_str(), &quiet, nullptr, arguments, environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end cleanly");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK_CAPTURE(StartToFirstMenu, newton_unit, NEWTON_UNIT_PATH)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(StartToFirstMenu, bisection_unit, BISECTION_UNIT_PATH)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace bench
