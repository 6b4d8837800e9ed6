// The signals that end a program in a window. SDL turns SIGINT and SIGTERM into a quit event,
// which ends the wait for a key with status 130; a hang-up is taken the same way. Outside the
// window's life there are no such handlers, so from just before the window takes the signals
// until it has them, and from when it gives them back until the program is out (or the next
// program of a chain has its window), they are held: one that comes meanwhile ends the program
// as the window would have, never by the signal itself half-way through its end.
#pragma once

#include <csignal>

namespace console {

// Holds the ending signals while it lives, then lets them come, any held among them first,
// whether the window opened or not.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
};

// A hang-up from now on ends the wait as SIGTERM does, unless whoever started the program
// ignores it or SDL does not take SIGTERM.
void takeHangUp();
// Holds the ending signals from now until the program is out, and gives the hang-up back.
void holdEndingSignalsAndGiveHangUpBack();

// While it lives, or until put back, a write to an X connection that the server has closed (as
// a bare server does as it resets, and as it does to a client another program cuts off) fails
// rather than ending the program by SIGPIPE; Xlib then tells of the broken connection, which
// the window answers.
class BrokenPipesIgnored {
public:
    BrokenPipesIgnored();
    ~BrokenPipesIgnored() { putBack(); }
    BrokenPipesIgnored(const BrokenPipesIgnored&) = delete;
    BrokenPipesIgnored& operator=(const BrokenPipesIgnored&) = delete;
    void putBack();

private:
    struct sigaction before_ {};
    bool taken_ = false;
};

}  // namespace console
