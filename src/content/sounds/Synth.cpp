/*
 * Renders a sound into a buffer of samples. A recipe calls Tone, Noise, Chime and Bed, which all
 * end in Add; that sums each layer into the buffer, wrapping past its end. Level comes last and
 * scales the finished mix, so gains within a recipe matter only relative to each other.
 */
#include "content/sounds/Synth.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace Game {
using namespace Engine;

namespace {

constexpr float Rate = AudioClip::SampleRate;
constexpr float Turn = 2 * Math::Pi;
constexpr float HighestPeak = 0.6f; ///< Leaves room for several sounds at once.

/// A quarter of a sine: two of these that cross keep their power level.
float Ramp(float share) {
    return share >= 1.0f ? 1.0f : std::sin(share * Math::Pi / 2);
}

} // namespace

AudioClip Synth::Clip(float seconds, float loudness, Recipe recipe, int variation) {
    return {seconds, false, [=](std::span<float> samples) {
                Synth synth(samples, variation);
                recipe(synth);
                synth.Level(loudness);
            }};
}

// Variations alternate around the written pitch and move outwards: 0 gives a factor of 1, 1 gives
// 0.955, 2 gives 1.045 and 3 gives 0.91. Seeding the generator with the variation makes its noise
// repeatable.
Synth::Synth(std::span<float> samples, int variation)
    : _samples(samples), _random(variation),
      _tuning(1.0f + 0.045f * static_cast<float>(variation % 2 == 0 ? variation / 2 : -(variation + 1) / 2)) {}

float Synth::Note(int semitones) {
    return 440.0f * std::exp2(static_cast<float>(semitones) / 12);
}

// Attack must be above zero, or the first sample divides zero by zero, and both pitches must be
// positive for their ratio to work. The buffer must not be empty.
template <class Wave>
void Synth::Add(const Envelope& envelope, Glide pitch, Wave wave) {
    const auto first = static_cast<std::size_t>(envelope.Start * Rate);
    const auto count = static_cast<std::size_t>(envelope.Seconds * Rate);
    // Multiplying by a constant ratio makes the glide even to the ear: from 440 to 880 Hz, the
    // halfway point is about 622 and not 660. Doubles keep rounding small over many thousands of
    // steps.
    const double pitchStep = std::pow(static_cast<double>(pitch.To / pitch.From), 1.0 / static_cast<double>(count));
    const double gainStep = std::exp(-static_cast<double>(envelope.Decay) / Rate);
    double hertz = pitch.From * _tuning;
    double gain = envelope.Gain;
    for (std::size_t i = 0; i < count; ++i, hertz *= pitchStep, gain *= gainStep) {
        const float time = static_cast<float>(i) / Rate;
        const float edges = Ramp(time / envelope.Attack) * Ramp((envelope.Seconds - time) / envelope.Release);
        _samples[(first + i) % _samples.size()] +=
            wave(time, static_cast<float>(hertz)) * static_cast<float>(gain) * edges;
    }
}

void Synth::Tone(const Envelope& envelope, Glide pitch, float brightness, Warble warble) {
    Add(envelope, pitch, [&, phase = 0.0f](float time, float hertz) mutable {
        const float waver = warble.Hertz > 0 ? std::sin(Turn * warble.Hertz * time) : 0.0f;
        // The phase is summed step by step, since a sine taken straight from time and a changing
        // frequency would drift off pitch.
        phase += Turn * hertz * (1 + warble.PitchShare * waver) / Rate;
        phase -= phase >= Turn ? Turn : 0.0f;
        // A sine that bends its own phase gains harmonics.
        return std::sin(phase + 2.2f * brightness * std::sin(phase)) * (1 + warble.GainShare * waver);
    });
}

void Synth::Noise(const Envelope& envelope, Glide pitch, float sharpness) {
    // A state-variable band-pass, made about as loud at every pitch and sharpness.
    Add(envelope, pitch, [&, low = 0.0f, band = 0.0f](float, float hertz) mutable {
        // The cap limits the step at high pitches, where the filter's feedback would otherwise run
        // away.
        const float step = std::min(Turn * hertz / Rate, 0.9f);
        // `low` has to be updated first, because `band` then uses its new value, which helps keep
        // the filter stable.
        low += step * band;
        band += step * (_random.Range(-1.0f, 1.0f) - low - band / sharpness);
        return band * 1.5f / std::sqrt(step * sharpness);
    });
}

// The overtone has 0.3 of the gain and decays more than twice as fast, so the strike is bright and
// the ring is pure.
void Synth::Chime(float start, float pitch, float seconds, float gain) {
    Tone({.Start = start, .Seconds = seconds, .Gain = gain, .Decay = 5 / seconds}, pitch, 0.1f);
    Tone({.Start = start, .Seconds = seconds, .Gain = gain * 0.3f, .Decay = 12 / seconds}, pitch * 2.76f);
}

void Synth::Bed(float gain, float pitch, float sharpness) {
    const float seconds = static_cast<float>(_samples.size()) / Rate;
    // The noise lasts an eighth longer than the clip. Its fading tail wraps onto the fading start,
    // and the two ramps together hold the loudness level.
    const float overlap = seconds / 8;
    Noise({.Seconds = seconds + overlap, .Gain = gain, .Attack = overlap, .Release = overlap}, pitch, sharpness);
}

void Synth::Level(float loudness) {
    const auto window = std::min(static_cast<std::size_t>(Rate / 10), _samples.size());
    double power = 0, loudestPower = 0;
    float peak = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        const float leaving = i >= window ? _samples[i - window] : 0.0f;
        // Keeps a running sum of squares over the last tenth of a second, adding the new sample
        // and taking off the one that leaves, so the buffer is passed only once.
        power += _samples[i] * _samples[i] - leaving * leaving;
        loudestPower = std::max(loudestPower, power);
        peak = std::max(peak, std::abs(_samples[i]));
    }
    // The smaller gain wins. For a loudness of 0.13, a loudest window of 0.3 asks for 0.43, but a
    // peak of 2 allows just 0.3. The mix must not be silent, as both quotients divide by its
    // level.
    const float gain = std::min(loudness / static_cast<float>(std::sqrt(loudestPower / static_cast<double>(window))),
                                HighestPeak / peak);
    for (float& sample : _samples)
        sample *= gain;
}

} // namespace Game
