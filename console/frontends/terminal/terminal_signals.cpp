#include "frontends/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>

namespace console {

namespace {

volatile sig_atomic_t stopSignalled = 0;
volatile sig_atomic_t suspendSignalled = 0;

constexpr std::array stopSignals{SIGINT, SIGQUIT, SIGHUP, SIGTERM};
constexpr std::array crashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t signalSlots = 65;

struct sigaction previousActions[signalSlots];
bool caught = false;
bool resizeCaught = false;
// The self-pipe: handlers write a byte, the wait polls the other end. Both ends are closed
// on exec, so a chained program starts without them.
int wakeReadEnd = -1;
int wakeWriteEnd = -1;
std::terminate_handler previousTerminate = nullptr;

// Filled before it is armed and only read afterwards, so a handler may use it.
char restoreBytes[4096];
std::size_t restoreLength = 0;
termios restoreModes;
volatile sig_atomic_t restoreArmed = 0;

void wake() {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already wakes the wait, so a byte that does not fit is not missed.
    [[maybe_unused]] const ssize_t written = write(wakeWriteEnd, &byte, 1);
    errno = savedErrno;
}

void noteStop(int) {
    stopSignalled = 1;
    wake();
}
void noteSuspend(int) {
    suspendSignalled = 1;
    wake();
}

void passOnResize(int signalNumber, siginfo_t* info, void* context) {
    const struct sigaction& library = previousActions[SIGWINCH];
    if ((library.sa_flags & SA_SIGINFO) != 0) {
        if (library.sa_sigaction != nullptr) library.sa_sigaction(signalNumber, info, context);
    } else if (library.sa_handler != SIG_DFL && library.sa_handler != SIG_IGN) {
        library.sa_handler(signalNumber);
    }
    wake();
}

void restoreAndPassOn(int signalNumber) {
    emergencyRestore();
    // The earlier handler, or the default action, gets the signal once this one returns.
    sigaction(signalNumber, &previousActions[signalNumber], nullptr);
    raise(signalNumber);
}

[[noreturn]] void restoreAndTerminate() {
    emergencyRestore();
    if (previousTerminate != nullptr) previousTerminate();
    std::abort();
}

sigset_t stopSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : stopSignals) sigaddset(&set, signalNumber);
    return set;
}

void install(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait for a key must wake up to see what arrived.
    action.sa_flags = 0;
    sigaction(signalNumber, &action, &previousActions[signalNumber]);
}

}  // namespace

void catchTerminalSignals() {
    if (caught) return;
    caught = true;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeReadEnd = ends[0];
        wakeWriteEnd = ends[1];
    }
    stopSignalled = 0;
    suspendSignalled = 0;
    for (const int signalNumber : stopSignals) install(signalNumber, noteStop);
    install(SIGTSTP, noteSuspend);
    for (const int signalNumber : crashSignals) install(signalNumber, restoreAndPassOn);
    previousTerminate = std::set_terminate(restoreAndTerminate);
    // The program before in a chain held them over its exec; one that arrived meanwhile is
    // taken now.
    const sigset_t held = stopSignalSet();
    sigprocmask(SIG_UNBLOCK, &held, nullptr);
}

void wakeOnResize() {
    if (!caught || resizeCaught) return;
    resizeCaught = true;
    struct sigaction action {};
    action.sa_sigaction = passOnResize;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGWINCH, &action, &previousActions[SIGWINCH]);
}

void holdStopSignals() {
    const sigset_t held = stopSignalSet();
    sigprocmask(SIG_BLOCK, &held, nullptr);
}

void releaseTerminalSignals() {
    if (!caught) return;
    caught = false;
    // A stop asked for from now on, as the hang-up an interactive shell passes on to its jobs
    // after the terminal's own, would end the program by its signal instead of its status.
    holdStopSignals();
    if (resizeCaught) sigaction(SIGWINCH, &previousActions[SIGWINCH], nullptr);
    resizeCaught = false;
    for (const int signalNumber : stopSignals)
        sigaction(signalNumber, &previousActions[signalNumber], nullptr);
    sigaction(SIGTSTP, &previousActions[SIGTSTP], nullptr);
    for (const int signalNumber : crashSignals)
        sigaction(signalNumber, &previousActions[signalNumber], nullptr);
    std::set_terminate(previousTerminate);
    for (int* end : {&wakeReadEnd, &wakeWriteEnd}) {
        if (*end >= 0) close(*end);
        *end = -1;
    }
}

int signalWakeDescriptor() { return wakeReadEnd; }

void takeSignalWakes() {
    char bytes[64];
    while (wakeReadEnd >= 0 && read(wakeReadEnd, bytes, sizeof bytes) > 0) {
    }
}

bool stopRequested() { return stopSignalled != 0; }

bool takeSuspendRequest() {
    if (suspendSignalled == 0) return false;
    suspendSignalled = 0;
    return true;
}

void suspendUntilContinued() {
    struct sigaction own {};
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGTSTP, &standard, &own);
    sigset_t suspend;
    sigemptyset(&suspend);
    sigaddset(&suspend, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &own, nullptr);
}

void armEmergencyRestore(const std::string& bytes, const termios& modes) {
    restoreArmed = 0;
    restoreLength = bytes.size() < sizeof restoreBytes ? bytes.size() : sizeof restoreBytes;
    std::memcpy(restoreBytes, bytes.data(), restoreLength);
    restoreModes = modes;
    restoreArmed = 1;
}

void disarmEmergencyRestore() { restoreArmed = 0; }

void emergencyRestore() {
    if (restoreArmed == 0) return;
    restoreArmed = 0;
    std::size_t written = 0;
    while (written < restoreLength) {
        const ssize_t n = write(STDOUT_FILENO, restoreBytes + written, restoreLength - written);
        if (n <= 0) break;
        written += std::size_t(n);
    }
    tcsetattr(STDIN_FILENO, TCSADRAIN, &restoreModes);
}

}  // namespace console
