/*
 * Synthesises the menu and match sounds, the ambiance and the music, and measures the raw samples
 * for loudness and for jumps that would be heard as clicks.
 */
#include "content/sounds/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Game;

namespace {

void ExpectCleanAndAudible(const AudioClip& clip, bool loops) {
    std::vector<float> samples(clip.FrameCount());
    clip.Synthesise(samples);
    float peak = 0, steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // A failed ASSERT leaves only this helper, so the remaining clips are still checked.
        ASSERT_TRUE(std::isfinite(samples[i]));
        peak = std::max(peak, std::abs(samples[i]));
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 0.7f);
    // A loop plays its first sample right after its last, so that step must be smaller than the
    // steepest one inside the clip. A clip played once has to begin and end near silence instead.
    if (loops)
        EXPECT_LT(std::abs(samples.front() - samples.back()), steepest) << "a click at the seam";
    else
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01f) << "a click at an end";
}

TEST(SoundsTest, EveryClipIsAudibleAndNeitherClipsNorClicks) {
    for (const auto& groups : {Sounds::MenuSounds(), Sounds::MatchSounds()}) {
        for (const SoundGroup& group : groups) {
            SCOPED_TRACE(group.Name);
            for (const AudioClip& clip : group.Variations)
                ExpectCleanAndAudible(clip, group.Loops);
        }
    }
    for (const AudioClip& clip : {Sounds::StadiumAmbiance(), Sounds::MenuMusic(), Sounds::MatchMusic()})
        ExpectCleanAndAudible(clip, true);
}

} // namespace
