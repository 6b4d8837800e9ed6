// The signals that reach a program while it owns the terminal. Handlers only note what
// arrived and wake the wait for a key, where the front end acts on it safely. Only a crash
// is handled at once, by writing bytes prepared beforehand.
#pragma once

#include <termios.h>

#include <string>

namespace console {

// Ctrl+C, Ctrl+\, a hang-up and SIGTERM ask the program to stop; Ctrl+Z to suspend.
void catchTerminalSignals();
// Puts back what was there before catchTerminalSignals, and holds the stop signals until the
// program is out, whose status is then already decided.
void releaseTerminalSignals();
// Holds them across the exec into the next program of a chain, whose catchTerminalSignals
// takes what arrived meanwhile.
void holdStopSignals();

// After the terminal library has installed its own handler for a change of the terminal's
// size: that handler still notes the change (for KEY_RESIZE), and the wait wakes for it.
void wakeOnResize();

// Readable once a caught signal has arrived since the last takeSignalWakes, so that a wait
// that polls it with standard input wakes for signals too, also for one that arrives just
// before the wait begins.
int signalWakeDescriptor();
void takeSignalWakes();

bool stopRequested();
// True once for each Ctrl+Z.
bool takeSuspendRequest();
// Stops this process as Ctrl+Z would have; returns when it is continued.
void suspendUntilContinued();

// What puts the terminal back after a crash or an unexpected end: the bytes to send and
// the modes to set. Armed until disarmed.
void armEmergencyRestore(const std::string& bytes, const termios& modes);
void disarmEmergencyRestore();
// Restores the terminal if armed and disarms; safe inside a signal handler.
void emergencyRestore();

}  // namespace console
