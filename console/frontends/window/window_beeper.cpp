#include "frontends/window/window_beeper.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "core/beep_tone.h"

namespace console {

namespace {

// What the device may still hold in its own buffers after the queue has run dry.
constexpr Uint64 deviceLatencyMilliseconds = 150;

// The sound libraries tell standard error of every device they try and cannot open, a machine
// without sound at each start; that the beep cannot sound is shown in the window instead.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nothing < 0) return;
        saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved_ >= 0) dup2(nothing, STDERR_FILENO);
        close(nothing);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

bool WindowBeeper::open() {
    if (device_ != 0) return true;
    if (unavailable_) return false;
    const QuietStandardError quiet;
    if (!audioStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            unavailable_ = true;
            return false;
        }
        audioStarted_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        unavailable_ = true;
        release();
        return false;
    }
    samplesPerSecond_ = obtained.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool WindowBeeper::beep() {
    if (!open()) return false;
    const auto tone = beepTone(samplesPerSecond_);
    if (SDL_QueueAudio(device_, tone.data(), Uint32(tone.size() * sizeof tone[0])) != 0) return false;
    const Uint64 queuedMilliseconds =
        Uint64(SDL_GetQueuedAudioSize(device_)) * 1000 / (Uint64(samplesPerSecond_) * sizeof tone[0]);
    doneAt_ = SDL_GetTicks64() + queuedMilliseconds + deviceLatencyMilliseconds;
    return true;
}

std::optional<Uint32> WindowBeeper::millisecondsStillSounding() const {
    if (device_ == 0) return std::nullopt;
    const Uint64 now = SDL_GetTicks64();
    return Uint32(doneAt_ > now ? doneAt_ - now : 0);
}

void WindowBeeper::releaseIfDone() {
    if (device_ != 0 && SDL_GetTicks64() >= doneAt_) release();
}

void WindowBeeper::release() {
    if (device_ == 0 && !audioStarted_) return;
    const QuietStandardError quiet;
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

}  // namespace console
