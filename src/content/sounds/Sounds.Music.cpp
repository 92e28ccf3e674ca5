/*
 * Plays two short looping tunes from tables of notes: a chime melody, a bass and simple drums.
 * Loop turns a Tune into a clip that is exactly four bars long, and PlayEighth adds all that
 * sounds on one eighth.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Synth.h"

#include <array>

namespace Game::Sounds {
using namespace Engine;

namespace {

constexpr int Bars = 4;
constexpr int Eighths = 8; ///< To the bar.
// As a note this would be near 134 kHz, far above hearing, so no usable pitch is lost to it.
constexpr int Rest = 99;

// Both arrays must be filled completely. A missing entry would become 0, which is an A and not a
// rest.
struct Tune {
    float BeatsPerMinute;
    std::array<int, Bars> Roots; ///< Semitones from A, like the melody.
    std::array<int, Bars * Eighths> Melody;
    bool Drives; ///< A bass note on every eighth, and a kick on every beat.
};

void PlayEighth(Synth& synth, const Tune& tune, int eighth, float start, float length) {
    const bool onBeat = eighth % 2 == 0;
    // A chime lasts two and a half eighths and rings into the next ones. From eighth 30 it runs
    // half an eighth past the end and comes round to the start.
    if (tune.Melody[eighth] != Rest)
        synth.Chime(start, Synth::Note(tune.Melody[eighth]), 2.5f * length, 0.7f);
    // The second and fourth beats of a bar play the fifth, seven semitones above the root.
    if (onBeat || tune.Drives)
        synth.Tone({start, length * 0.9f, 0.6f, 0.005f, 4},
                   Synth::Note(tune.Roots[eighth / Eighths] + (eighth % 4 == 2 ? 7 : 0)), 0.45f);
    if (eighth % (tune.Drives ? 2 : 4) == 0)
        synth.Tone({.Start = start, .Seconds = 0.14f, .Decay = 24}, {140, 48});
    if (eighth % 4 == 2)
        synth.Noise({.Start = start, .Seconds = 0.12f, .Gain = 0.35f, .Decay = 30}, 1900);
    if (!onBeat)
        synth.Noise({.Start = start, .Seconds = 0.04f, .Gain = 0.15f, .Decay = 90}, 6000);
}

AudioClip Loop(const Tune& tune) {
    // An eighth is half a beat: at 108 beats per minute about 0.278 s, so the loop takes some 8.9
    // s. The tune is captured by value below, as the caller's is a temporary.
    const float length = 30.0f / tune.BeatsPerMinute;
    return Synth::Clip(length * Bars * Eighths, Plain, [tune, length](Synth& synth) {
        for (int eighth = 0; eighth < Bars * Eighths; ++eighth)
            PlayEighth(synth, tune, eighth, static_cast<float>(eighth) * length, length);
    });
}

} // namespace

// The bass roots are C, A, F and G, one to a bar.
AudioClip MenuMusic() {
    return Loop({108,
                 {-21, -24, -28, -26},
                 {7, Rest, 10, 7, Rest, 3, 5, 7, 12, Rest, 7,  Rest, 3, Rest, 0, 3,
                  8, Rest, 12, 8, Rest, 7, 5, 3, 5,  Rest, 10, Rest, 2, 3,    5, Rest},
                 false});
}

AudioClip MatchMusic() {
    return Loop({138,
                 {-24, -28, -21, -26},
                 {12, Rest, 12, 7,  Rest, 12, 14, 15, 12, Rest, Rest, 8,    Rest, 3, 8,  Rest,
                  15, Rest, 15, 10, Rest, 7,  10, 15, 14, Rest, 10,   Rest, 5,    7, 10, Rest},
                 true});
}

} // namespace Game::Sounds
