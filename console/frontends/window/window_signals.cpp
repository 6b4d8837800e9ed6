#include "frontends/window/window_signals.h"

#include <pthread.h>

#include <csignal>
#include <initializer_list>

namespace console {

namespace {

struct sigaction hangUpBefore {};
bool hangUpTaken = false;

void hangUpAsTermination(int) { std::raise(SIGTERM); }

void changeHold(int how) {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int number : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&ending, number);
    pthread_sigmask(how, &ending, nullptr);
}

}  // namespace

// Let go explicitly rather than put back as found: the program before in a chain held them.
EndingSignalsHeld::EndingSignalsHeld() { changeHold(SIG_BLOCK); }
EndingSignalsHeld::~EndingSignalsHeld() { changeHold(SIG_UNBLOCK); }

void takeHangUp() {
    struct sigaction hangUp {};
    struct sigaction termination {};
    // A hang-up ignored by whoever started the program stays ignored.
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || hangUp.sa_handler != SIG_DFL) return;
    if (sigaction(SIGTERM, nullptr, &termination) != 0 || termination.sa_handler == SIG_DFL ||
        termination.sa_handler == SIG_IGN)
        return;
    hangUp.sa_handler = hangUpAsTermination;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = 0;
    hangUpTaken = sigaction(SIGHUP, &hangUp, &hangUpBefore) == 0;
}

BrokenPipesIgnored::BrokenPipesIgnored() {
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigemptyset(&ignored.sa_mask);
    taken_ = sigaction(SIGPIPE, &ignored, &before_) == 0;
}

void BrokenPipesIgnored::putBack() {
    if (taken_) sigaction(SIGPIPE, &before_, nullptr);
    taken_ = false;
}

void holdEndingSignalsAndGiveHangUpBack() {
    changeHold(SIG_BLOCK);
    if (hangUpTaken) sigaction(SIGHUP, &hangUpBefore, nullptr);
    hangUpTaken = false;
}

}  // namespace console
