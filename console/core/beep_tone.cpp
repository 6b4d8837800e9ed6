#include "core/beep_tone.h"

#include <algorithm>

namespace console {

namespace {

// Loud enough to hear, well short of full scale: a square wave sounds louder than a sine.
constexpr int toneAmplitude = 6000;
// The tone fades in and out over this long, so that it starts and stops without a click.
constexpr int fadeMilliseconds = 3;

}  // namespace

std::vector<std::int16_t> beepTone(int samplesPerSecond) {
    if (samplesPerSecond <= 0) return {};
    const long long count = (long long)samplesPerSecond * beepMilliseconds / 1000;
    const long long fade = std::max(1LL, (long long)samplesPerSecond * fadeMilliseconds / 1000);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (long long n = 0; n < count; ++n) {
        // Which half of its period the tone is in at sample n.
        const bool upperHalf = (n * 2 * beepHertz / samplesPerSecond) % 2 == 0;
        const long long edge = std::min({n, count - 1 - n, fade});
        const long long amplitude = toneAmplitude * edge / fade;
        samples[std::size_t(n)] = std::int16_t(upperHalf ? amplitude : -amplitude);
    }
    return samples;
}

}  // namespace console
