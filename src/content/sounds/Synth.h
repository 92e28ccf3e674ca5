#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace Game {

/// The shape of one sound in time: up over `Attack`, dying away at `Decay`, and closed softly at its end.
struct Envelope {
    float Start = 0.0f; ///< Seconds into the clip.
    float Seconds = 0.1f;
    float Gain = 1.0f;
    float Attack = 0.003f;
    float Decay = 0.0f; ///< Falls to a third in 1 / `Decay` seconds.
    float Release = 0.015f;
};

/// A pitch in hertz that glides, evenly to the ear, over its envelope.
struct Glide {
    Glide(float steady) : From(steady), To(steady) {}
    Glide(float from, float to) : From(from), To(to) {}

    float From;
    float To;
};

/// A waver in pitch and loudness, like the pea's in a whistle.
struct Warble {
    float Hertz = 0.0f;
    float PitchShare = 0.0f;
    float GainShare = 0.0f;
};

/// Builds one mono clip by adding tones and noise. What runs past the end comes round to the start, so a loop whose
/// parts overlap has no seam.
class Synth {
public:
    using Recipe = std::function<void(Synth&)>;

    /// The clip is levelled to `loudness` over its loudest tenth of a second, and never near clipping.
    /// Each `variation` has other noise and a slightly different pitch.
    static Engine::AudioClip Clip(float seconds, float loudness, Recipe recipe, int variation = 0);

    /// Hertz, by semitones above the A of 440.
    static float Note(int semitones);

    /// `brightness` from 0, a sine, to 1, brass.
    void Tone(const Envelope& envelope, Glide pitch, float brightness = 0.0f, Warble warble = {});

    /// Noise around a pitch; the higher `sharpness`, the more it rings.
    void Noise(const Envelope& envelope, Glide pitch, float sharpness = 1.0f);

    /// A struck bar, as of a glockenspiel.
    void Chime(float start, float pitch, float seconds, float gain = 1.0f);

    /// Noise that lasts the whole clip and loops.
    void Bed(float gain, float pitch, float sharpness);

    /// The same for every run.
    float Between(float min, float max) { return _random.Range(min, max); }

private:
    Synth(std::span<float> samples, int variation);

    /// Adds `wave(seconds, hertz)` for each sample under the envelope.
    template <class Wave>
    void Add(const Envelope& envelope, Glide pitch, Wave wave);

    void Level(float loudness);

    std::span<float> _samples;
    Engine::RandomGenerator _random;
    float _tuning;
};

} // namespace Game
