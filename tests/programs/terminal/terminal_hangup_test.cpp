// A hang-up of the terminal while the program runs as a job of an interactive shell: the
// kernel tells the shell, which passes the hang-up on to its jobs, perhaps while the program
// is already on its way out after the terminal's own end. Either way it ends with status 130.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tmux_pane.h"

namespace programs {
namespace {

// An interactive bash in the pane, without the person's settings, that starts the package
// menu as a job when start() is called; the job's status is written by a shell that outlives
// the hang-up, while the program itself meets it with the signals' default actions. In a
// sanitizer build the program runs without the leak check at its end: the check's tracer
// cannot stop a program that holds a pending hang-up on its way out, and keeps it spinning.
class ShellJobPane : public TmuxPane {
public:
    ShellJobPane()
        : TmuxPane(
              Script{"export TERM=xterm-256color LANG=C.UTF-8\n"
                     "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
                     "echo $$ > shell.pid\n"
                     "printf '%s\\n' 'trap \"\" HUP' '(trap - HUP; sh -c '\\''echo $$ > program.pid; exec "
                     "\"$0\" --console=terminal'\\'' " +
                         shellQuoted(programFolder() + "/tarvelin") +
                         " 2>errors.txt)' 'echo $? > status.txt' > job.sh\n"
                         "printf 'READY\\n'\n"
                         "exec bash --norc --noprofile -i\n",
                     "READY"},
              80, 25) {}

    void startTheJob() const { tmux("send-keys -t pane " + shellQuoted("sh job.sh") + " Enter"); }
};

TEST(TerminalHangUp, AHangUpBehindAnInteractiveShellEndsTheProgramWithStatus130) {
    SKIP_WITHOUT_TMUX();
    struct Way {
        std::string name;
        std::string keys;  // to the program it is stopped in
        std::function<void(const ShellJobPane&)> hangUp;
    };
    const auto killThePane = [](const ShellJobPane& pane) { pane.tmux("kill-pane -t pane"); };
    const auto hangUpTheShell = [](const ShellJobPane& pane) {
        std::system(("kill -HUP " + pane.file("shell.pid")).c_str());
    };
    const std::vector<Way> ways = {
        {"the pane closed, in the first program", "", killThePane},
        {"the pane closed, in a chained program", "1", killThePane},
        {"the shell hung up, in the first program", "", hangUpTheShell},
        {"the shell hung up, in a chained program", "1", hangUpTheShell},
    };
    // The hang-up passed on lands at a moment of its own, so each way is tried a few times.
    constexpr int tries = 8;
    for (const auto& [name, keys, hangUp] : ways) {
        for (int attempt = 1; attempt <= tries; ++attempt) {
            ShellJobPane pane;
            pane.startTheJob();
            ASSERT_TRUE(pane.showsSomewhere("R O O T S")) << name << "\n" << pane.screen();
            if (!keys.empty()) {
                pane.type(keys);
                ASSERT_TRUE(pane.showsSomewhere("N E W T O N")) << name << "\n" << pane.screen();
            }
            ASSERT_TRUE(pane.waitsForInput()) << name;
            hangUp(pane);
            ASSERT_TRUE(pane.ended()) << name;
            EXPECT_EQ(pane.file("status.txt"), "130\n") << name << ", try " << attempt;
        }
    }
}

}  // namespace
}  // namespace programs
