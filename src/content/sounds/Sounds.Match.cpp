/*
 * Synthesises the sounds of a match from tones and filtered noise. Small recipes such as Thud and
 * Clap are layered into larger ones, and MatchSounds wraps these in named groups with a length, a
 * loudness and a number of variations. StadiumAmbiance is a plain clip instead, meant for a
 * playlist. Start times and lengths inside a recipe have to suit the clip length given with it,
 * since whatever runs over lands on the clip's beginning.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Synth.h"

namespace Game::Sounds {
using namespace Engine;

namespace {

constexpr float AmbianceSeconds = 7.0f;

/// The crowd's "ah": the pitch and the weight of each of its formants.
constexpr std::pair<float, float> Vowel[] = {{330, 0.6f}, {720, 1.0f}, {1180, 0.55f}, {2600, 0.14f}};

// Decay is tied to the length, so the tone has always sunk to e^-5, under 1%, when it ends. The
// short slap of noise sits at six times the starting pitch, for instance 900 Hz over a thud from
// 150.
void Thud(Synth& synth, float start, Glide pitch, float seconds, float slap) {
    synth.Tone({.Start = start, .Seconds = seconds, .Attack = 0.002f, .Decay = 5 / seconds}, pitch, 0.3f);
    synth.Noise({.Start = start, .Seconds = 0.05f, .Gain = slap, .Attack = 0.001f, .Decay = 90}, pitch.From * 6);
}

/// Two chambers that beat against each other, a rattling pea, and breath.
void Whistle(Synth& synth) {
    // One envelope serves all three layers, with only its gain lowered in between. The two tones
    // start 230 Hz apart and end 220 Hz apart.
    Envelope blow{0, 0.62f, 1, 0.02f, 0, 0.07f};
    synth.Tone(blow, {2780, 2860}, 0.05f, {34, 0.025f, 0.55f});
    blow.Gain = 0.6f;
    synth.Tone(blow, {3010, 3080}, 0.05f, {34, 0.02f, 0.5f});
    blow.Gain = 0.2f;
    synth.Noise(blow, 2950, 5);
}

// Every clap draws its own pitch, which keeps many of them from sounding like one pair of hands.
void Clap(Synth& synth, float start, float gain) {
    synth.Noise({.Start = start, .Seconds = 0.04f, .Gain = gain, .Attack = 0.001f, .Decay = 110},
                synth.Between(1100, 2400), 2);
}

void Roar(Synth& synth) {
    Thud(synth, 0, {150, 50}, 0.3f, 0.6f);
    for (const auto& [pitch, weight] : Vowel)
        synth.Noise({0, 3.8f, weight, 0.3f, 0.15f, 2.0f}, {pitch * 1.12f, pitch * 0.95f}, 3);
    for (const int note : {-11, -7, -4})
        synth.Tone({0.12f, 1.1f, 0.22f, 0.03f, 0, 0.25f}, Synth::Note(note), 1);
    for (int clap = 0; clap < 90; ++clap) {
        // The later a clap falls, the softer it is: a gain of 0.66 at 0.5 s, but 0.08 at 3.4 s.
        // The last can end at 3.44 s, well inside the 3.8 s clip.
        const float start = synth.Between(0.5f, 3.4f);
        Clap(synth, start, (3.8f - start) * 0.2f);
    }
}

// Higher overtones start weaker and die sooner. The one at 8.93 times 410 Hz has a gain of about
// 0.3 and a decay near 14, against 0.9 and 6 for the lowest.
void Clang(Synth& synth) {
    Thud(synth, 0, {220, 110}, 0.1f, 0.8f);
    // The overtones of a free bar.
    for (const float ratio : {1.0f, 2.76f, 5.4f, 8.93f})
        synth.Tone({.Seconds = 0.9f, .Gain = 0.9f / std::sqrt(ratio), .Attack = 0.001f, .Decay = 5 + ratio},
                   410 * ratio, 0, {7, 0, 0.25f});
}

Synth::Recipe Skid(float pitch) {
    // The pitch is captured by value because the recipe runs after Skid has returned. The scrape
    // sinks to 40% of it, such as 2300 to 920 Hz, over a low rumble that is the same for both
    // tackles.
    return [pitch](Synth& synth) {
        synth.Noise({0, 0.55f, 1, 0.04f, 3.5f, 0.2f}, {pitch, pitch * 0.4f}, 1.2f);
        synth.Noise({0, 0.35f, 0.6f, 0.02f, 7, 0.1f}, {240, 130}, 1.5f);
    };
}

// The body lands, then a lighter second thud follows and ends at 0.26 s, just inside the clip.
void Fall(Synth& synth) {
    Thud(synth, 0, {130, 48}, 0.24f, 0.5f);
    Thud(synth, 0.12f, {105, 55}, 0.14f, 0.25f);
}

void Whoosh(Synth& synth) {
    synth.Noise({0, 0.38f, 1, 0.07f, 4, 0.15f}, {450, 2600}, 3);
    synth.Tone({0, 0.3f, 0.5f, 0.01f, 9, 0.1f}, {170, 620}, 0.3f);
}

void Rush(Synth& synth) {
    synth.Bed(1, 190, 2);
    synth.Bed(0.45f, 1100, 2.5f);
    // Eight strides of 0.15 s fill the 1.2 s clip exactly, so the steps stay even when the loop
    // starts over. Change one of these numbers and the others must follow.
    for (int stride = 0; stride < 8; ++stride)
        Thud(synth, 0.15f * static_cast<float>(stride), {120, 70}, 0.09f, 0.2f);
}

} // namespace

std::vector<SoundGroup> MatchSounds() {
    SoundGroup rush = Group("Acceleration_2_Loop", 1.2f, Quiet, Rush);
    rush.Loops = true;
    // It is asked for again at every change of pace.
    rush.MaxVoices = 1;
    return {
        rush,
        Group("StartWhistle", 0.63f, Plain, Whistle, 2),
        Group("Goaall", 3.8f, Loud, Roar),
        Group(
            "Shoot", 0.2f, Loud,
            [](Synth& synth) {
                Thud(synth, 0, {260, 62}, 0.2f, 0.9f);
            },
            3),
        Group(
            "BallTap", 0.1f, Quiet,
            [](Synth& synth) {
                Thud(synth, 0, {240, 130}, 0.09f, 0.35f);
            },
            4),
        Group(
            "BallSteal", 0.15f, Quiet,
            [](Synth& synth) {
                synth.Tone({.Seconds = 0.14f, .Decay = 20}, {330, 760}, 0.2f);
            },
            3),
        Group("Crossbar", 0.9f, Loud, Clang, 2),
        Group("SlideTackle_1", 0.55f, Plain, Skid(2300), 2),
        Group("SlideTackle_2", 0.55f, Plain, Skid(1500), 2),
        Group("Acceleration_1", 0.38f, Plain, Whoosh, 3),
        Group("PlayerFallingImpact", 0.27f, Plain, Fall, 3),
    };
}

AudioClip StadiumAmbiance() {
    return Synth::Clip(AmbianceSeconds, Plain, [](Synth& synth) {
        for (const auto& [pitch, weight] : Vowel) {
            synth.Bed(weight * 0.6f, pitch * 0.85f, 2);
            // The second swell lasts until 7.6 s, so its last 0.6 s fade out over the start of the
            // 7 s clip and hide the seam.
            for (const float start : {0.8f, 4.6f})
                synth.Noise({start, 3.0f, weight * 0.55f, 1.4f, 0, 1.6f}, {pitch * 0.9f, pitch * 1.05f}, 4);
        }
        // Somewhere in the stands, a drum and those who clap along.
        for (const float beat : {2.0f, 2.5f, 3.0f, 3.25f, 3.5f}) {
            // Each drum beat comes with six claps, scattered over up to 40 ms so that they sound
            // like several people.
            synth.Tone({.Start = beat, .Seconds = 0.25f, .Gain = 0.7f, .Decay = 16}, {105, 65});
            for (int clap = 0; clap < 6; ++clap)
                Clap(synth, beat + synth.Between(0, 0.04f), 0.35f);
        }
    });
}

} // namespace Game::Sounds
