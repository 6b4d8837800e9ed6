#include "frontends/window/window_beeper.h"

#include <algorithm>

#include "core/beep_tone.h"

namespace console {

namespace {

// What the device may still hold in its own buffers after the queue has run dry.
constexpr Uint64 deviceLatencyMilliseconds = 150;

}  // namespace

bool WindowBeeper::open() {
    if (device_ != 0) return true;
    if (unavailable_) return false;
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

void WindowBeeper::beep() {
    if (!open()) return;
    const auto tone = beepTone(samplesPerSecond_);
    if (SDL_QueueAudio(device_, tone.data(), Uint32(tone.size() * sizeof tone[0])) != 0) return;
    const Uint64 queuedMilliseconds =
        Uint64(SDL_GetQueuedAudioSize(device_)) * 1000 / (Uint64(samplesPerSecond_) * sizeof tone[0]);
    doneAt_ = SDL_GetTicks64() + queuedMilliseconds + deviceLatencyMilliseconds;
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
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

}  // namespace console
