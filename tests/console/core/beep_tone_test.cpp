#include "core/beep_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace console {
namespace {

TEST(WindowTone, AQuarterSecondAt800HertzAtAnySampleRate) {
    for (const int rate : {8000, 22050, 44100, 48000}) {
        const auto samples = beepTone(rate);
        EXPECT_EQ(samples.size(), std::size_t(rate / 4)) << rate;
        // 800 periods a second for a quarter second: 200 rises through zero, give or take the ends.
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        EXPECT_GE(rises, 199) << rate;
        EXPECT_LE(rises, 200) << rate;
    }
}

TEST(WindowTone, LoudEnoughToHearWithoutClicksAtItsEnds) {
    const auto samples = beepTone(48000);
    ASSERT_FALSE(samples.empty());
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GE(*high, 2000);
    EXPECT_LE(*low, -2000);
    EXPECT_LE(*high, 16384) << "well short of full scale";
    EXPECT_LE(std::abs(samples.front()), 100);
    EXPECT_LE(std::abs(samples.back()), 100);
    // The fade is short: a hundredth of a second in, the tone is at full strength.
    EXPECT_EQ(std::abs(samples[480]), *high);
}

TEST(WindowTone, NoRateNoSamples) {
    EXPECT_TRUE(beepTone(0).empty());
    EXPECT_TRUE(beepTone(-44100).empty());
}

}  // namespace
}  // namespace console
