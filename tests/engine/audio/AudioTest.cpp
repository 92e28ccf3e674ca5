/*
 * Checks which voices Audio starts, mixes and stops. The AudioTest cases install a RecordingOutput
 * as the output service and read from it what would be heard. The MixerOutputTest cases use the
 * real MixerOutput, with SDL either writing to a file or finding no device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerOutput.h"
#include "support/EngineTest.h"
#include "support/TestProfile.h"

#include <thread>

using namespace Engine;

namespace {

AudioClip Steady(float seconds, float level = 0.5f) {
    return {.Seconds = seconds, .Synthesise = [level](std::span<float> samples) { std::ranges::fill(samples, level); }};
}

// Live has the current mix of each voice not yet stopped. Adding to a std::map moves no entries,
// so a test may hold a reference to a mix until that voice stops.
struct RecordingOutput : AudioOutput {
    void Start(VoiceId voice, const AudioClip& clip, bool, VoiceMix mix) override {
        Live[voice] = mix;
        Started.push_back(&clip);
    }
    void SetMix(VoiceId voice, VoiceMix mix) override {
        // Without this check a late mix would bring a stopped voice back into Live.
        if (Live.contains(voice))
            Live[voice] = mix;
    }
    void Stop(VoiceId voice) override { Live.erase(voice); }

    std::map<VoiceId, VoiceMix> Live;
    std::vector<const AudioClip*> Started;
};

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        _audio.AddGroup({.Name = "Click", .Variations = {Steady(0.5f), Steady(0.5f)}, .Volume = 0.8f, .Bus = "UI"});
        _audio.AddGroup({.Name = "Hum", .Variations = {Steady(0.1f)}, .Loops = true});
    }

    // Declared before _audio, so the output is installed before the fixture asks for the Audio
    // instance.
    RecordingOutput& _output = InstallService<AudioOutput, RecordingOutput>();
    Audio& _audio = Audio::Instance();
};

TEST_F(AudioTest, SoundsEndWithTheirClipOrTheirBusAndLoopsOnlyWhenStopped) {
    _audio.Play("Click");
    _audio.Play("Hum");
    RunSeconds(0.4);
    EXPECT_TRUE(_audio.IsPlaying("Click"));
    RunSeconds(0.2);
    EXPECT_FALSE(_audio.IsPlaying("Click"));

    const VoiceId click = _audio.Play("Click");
    _audio.StopBus("UI");
    EXPECT_FALSE(_output.Live.contains(click));
    EXPECT_TRUE(_audio.IsPlaying("Hum"));
    _audio.Stop("Hum");
    EXPECT_FALSE(_audio.IsPlaying("Hum"));
    EXPECT_EQ(_audio.Play("Unheard of"), VoiceId::None);
}

TEST_F(AudioTest, ABusyGroupVariesAndGivesUpItsOldestVoice) {
    const VoiceId first = _audio.Play("Click");
    for (int i = 0; i < 9; ++i) {
        // The gaps keep the requests from being merged into one voice. All ten still fall within
        // the clip's 0.5 seconds, so only the group's limit can bring the voices down to four.
        RunFrames(2);
        _audio.Play("Click");
    }
    EXPECT_EQ(_output.Live.size(), 4u);
    EXPECT_FALSE(_output.Live.contains(first));
    EXPECT_EQ(std::ranges::adjacent_find(_output.Started), _output.Started.end());
}

TEST_F(AudioTest, AGroupAskedForTwiceAtOnceIsHeardOnce) {
    int asked = 0;
    _audio.GroupPlayed.Subscribe([&](const std::string&, bool) { ++asked; });
    const VoiceId first = _audio.Play("Click");
    EXPECT_EQ(_audio.Play("Click"), first);
    _audio.Play("Hum");
    RunFrames(2);
    EXPECT_NE(_audio.Play("Click"), first);
    EXPECT_EQ(_output.Started.size(), 3u);
    EXPECT_EQ(asked, 4) << "every request is announced";
}

TEST_F(AudioTest, MutesActAtOnceAndIndependently) {
    Playlist& crowd = _audio.AddPlaylist();
    crowd.AddClip("Crowd", Steady(1));
    crowd.SetVolume(0.5f);
    crowd.Play("Crowd");
    const VoiceMix& crowdMix = _output.Live.begin()->second;
    const VoiceMix& clickMix = _output.Live.at(_audio.Play("Click"));

    _audio.SetGroupMuted("Click", true);
    _audio.SetAllGroupsMuted(true);
    _audio.SetGroupMuted("Click", false);
    // Lifting the group's own mute leaves the mute of all groups in force.
    EXPECT_EQ(clickMix.Gain, 0);
    EXPECT_EQ(crowdMix.Gain, 0.5f);

    _audio.SetAllGroupsMuted(false);
    _audio.SetPlaylistsMuted(true);
    _audio.SetMasterVolume(0.5f);
    // The group's volume of 0.8 times the master's 0.5, with no frame run in between.
    EXPECT_EQ(clickMix.Gain, 0.4f);
    EXPECT_EQ(crowdMix.Gain, 0);

    _audio.PauseAllPlaylists();
    EXPECT_EQ(crowd.State(), Playlist::States::Paused);
}

TEST_F(AudioTest, APlacedSoundFollowsItsSourceAndOutlivesIt) {
    _audio.SetListener(&Scene::Create("Camera"));
    SceneObject& ball = Scene::Create("Ball");
    ball.SetPosition({-3, 0, 10});
    const VoiceMix& mix = _output.Live.at(_audio.PlayAt("Hum", ball));
    EXPECT_LT(mix.Pan, 0);

    ball.SetPosition({3, 0, 10});
    // Destroyed before a frame has run at the new place, so the pan turns right only if the last
    // position is still taken up. Hum loops, which keeps the voice and `mix` alive.
    ball.Destroy();
    RunFrames(2);
    EXPECT_GT(mix.Pan, 0);
}

using MixerOutputTest = EngineTest;

TEST_F(MixerOutputTest, ACrowdedMixReachesTheDeviceWithoutClipping) {
    const TestProfile folder;
    // SDL reads these when audio is opened, so they are set before the output is installed. Its
    // disk driver writes the samples to a file instead of playing them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder.Folder() / "mix").c_str(), 1);
    InstallService<AudioOutput, MixerOutput>();
    Audio::Instance().AddGroup({.Name = "Loud", .Variations = {Steady(1, 0.7f)}, .Loops = true});
    // Three voices at 0.7 add up to 2.1, well over full scale, so a peak below 1 has to come from
    // the mixer.
    for (int i = 0; i < 3; ++i) {
        Audio::Instance().Play("Loud");
        RunFrames(2);
    }

    float peak = 0;
    // The file fills while the test waits, so this polls it for about 5 seconds at most.
    for (int tries = 0; tries < 500 && peak < 0.9f; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string bytes = folder.ReadFile("mix");
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
        peak = samples.empty() ? 0 : std::ranges::max(samples);
    }
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1.0f);
}

TEST_F(MixerOutputTest, WithoutADeviceNothingIsSynthesised) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    InstallService<AudioOutput, MixerOutput>();
    // Fails the test if it is asked for samples. The voice still counts as playing, though no
    // device was opened.
    const AudioClip clip{.Seconds = 1, .Synthesise = [](std::span<float>) { FAIL(); }};
    Audio::Instance().AddGroup({.Name = "Click", .Variations = {clip}});
    Audio::Instance().Play("Click");
    EXPECT_TRUE(Audio::Instance().IsPlaying("Click"));
    Audio::Instance().Stop("Click");
}

} // namespace
