// The beep through SDL audio. The sound device is opened for a beep and let go once it
// has played, so that a waiting program keeps no audio thread busy; without a device
// the beep is silent, and the window shows it instead.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <optional>

namespace console {

class WindowBeeper {
public:
    WindowBeeper() = default;
    WindowBeeper(const WindowBeeper&) = delete;
    WindowBeeper& operator=(const WindowBeeper&) = delete;
    ~WindowBeeper() { release(); }

    // Plays one beep after any still sounding; false when it cannot sound.
    bool beep();
    // How long the device is still wanted, or nothing when it is let go already.
    std::optional<Uint32> millisecondsStillSounding() const;
    // Lets the device go once the beeps have played.
    void releaseIfDone();
    void release();

private:
    bool open();

    SDL_AudioDeviceID device_ = 0;
    int samplesPerSecond_ = 0;
    bool audioStarted_ = false;
    bool unavailable_ = false;  // once a device failed, the rest of the run is silent
    Uint64 doneAt_ = 0;         // milliseconds since SDL started
};

}  // namespace console
