/*
 * Synthesises the sounds of the menus, from button pops to fanfares. Arpeggio, Brass and Pop turn
 * note or pitch lists into layered tones, and the named recipes or short lambdas in MenuSounds
 * combine them. Notes are semitones from the A of 440 Hz, negative ones below it. MenuSounds sends
 * all its groups to the "UI" bus at the end.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Synth.h"

namespace Game::Sounds {
using namespace Engine;

namespace {

/// Chimes one after another, each ringing on for `ring` seconds.
void Arpeggio(Synth& synth, float start, float step, float ring, std::initializer_list<int> notes) {
    // A ring longer than the step lets neighbouring notes overlap, which is what blends them into
    // a chord.
    for (const int note : notes) {
        synth.Chime(start, Synth::Note(note), ring);
        start += step;
    }
}

// The release is a third of the length, so short and long notes close in the same proportion:
// about 0.043 s for a note of 0.13 s.
void Brass(Synth& synth, float start, float seconds, std::initializer_list<int> chord) {
    for (const int note : chord)
        synth.Tone({start, seconds, 0.6f, 0.02f, 1.2f, seconds / 3}, Synth::Note(note), 0.7f, {5.5f, 0.004f});
}

// The direction of the glide tells the uses apart: it rises from 520 to 900 Hz for a button and
// falls from 760 to 480 for a tab. A 20 ms burst of noise adds the click.
void Pop(Synth& synth, Glide pitch) {
    synth.Tone({.Seconds = 0.09f, .Decay = 38}, pitch, 0.15f);
    synth.Noise({.Seconds = 0.02f, .Gain = 0.15f, .Attack = 0.001f, .Decay = 200}, 3000);
}

// The second chime is five semitones higher and enters while the first still rings. It ends at
// 0.26 s, within the clip's 0.27.
void Coin(Synth& synth) {
    synth.Chime(0, Synth::Note(26), 0.08f, 0.6f);
    synth.Chime(0.04f, Synth::Note(31), 0.22f);
}

void Till(Synth& synth) {
    synth.Noise({.Seconds = 0.09f, .Gain = 0.5f, .Decay = 35}, 1800, 2);
    // Random times and pitches make the six chimes a spill of coins rather than a tune. The two
    // notes after them are fixed.
    for (int coin = 0; coin < 6; ++coin)
        synth.Chime(synth.Between(0.02f, 0.22f), synth.Between(2600, 4200), 0.12f, 0.3f);
    Arpeggio(synth, 0.08f, 0.08f, 0.6f, {22, 27});
}

// Chords start 0.14 s apart but last 0.13, which leaves a tiny gap between them. The final chord
// ends at 1.79 s, just before the clip's 1.8.
void Victory(Synth& synth) {
    Brass(synth, 0.00f, 0.13f, {-2, -5});
    Brass(synth, 0.14f, 0.13f, {3, -2});
    Brass(synth, 0.28f, 0.13f, {7, 3});
    Brass(synth, 0.42f, 0.26f, {10, 7});
    Brass(synth, 0.70f, 0.13f, {7, 3});
    Brass(synth, 0.84f, 0.95f, {15, 10, 7, -9});
}

void Lose(Synth& synth) {
    // Three notes step down by a semitone each, and the last tone takes over at 0.84 s, exactly
    // where a fourth step would fall, to slide down two more semitones.
    for (int step = 0; step < 3; ++step)
        Brass(synth, 0.28f * static_cast<float>(step), 0.26f, {-7 - step});
    synth.Tone({0.84f, 0.75f, 0.6f, 0.02f, 1, 0.3f}, {Synth::Note(-10), Synth::Note(-12)}, 0.7f, {6, 0.02f});
}

/// One second of a clock.
void TickTock(Synth& synth) {
    // The tick falls at 0 and the tock at 0.5 s, so a clip of one second loops with an even beat.
    // The high sharpness makes the noise ring like wood.
    synth.Noise({.Seconds = 0.06f, .Attack = 0.001f, .Decay = 90}, 1900, 14);
    synth.Noise({.Start = 0.5f, .Seconds = 0.06f, .Attack = 0.001f, .Decay = 90}, 1350, 14);
}

void Clash(Synth& synth) {
    // The noise swells for 0.18 s and rises in pitch to lead into the hit at 0.2 s.
    synth.Noise({0, 0.22f, 0.4f, 0.18f}, {400, 2600}, 2);
    synth.Tone({.Start = 0.2f, .Seconds = 0.6f, .Gain = 1.4f, .Decay = 8}, {130, 45}, 0.3f);
    synth.Noise({.Start = 0.2f, .Seconds = 0.7f, .Gain = 0.4f, .Decay = 7}, {4200, 2400});
}

} // namespace

std::vector<SoundGroup> MenuSounds() {
    SoundGroup clock = Group("Countdown_2", 1.0f, Quiet / 2, TickTock);
    clock.Loops = true;
    std::vector<SoundGroup> groups{
        clock,
        Group(
            "CommonButton", 0.1f, Plain,
            [](Synth& synth) {
                Pop(synth, {520, 900});
            },
            3),
        Group(
            "TabChange", 0.1f, Quiet,
            [](Synth& synth) {
                Pop(synth, {760, 480});
            },
            2),
        Group(
            "ItemSelect", 0.2f, Quiet, [](Synth& synth) { synth.Chime(0, Synth::Note(15), 0.2f); }, 3),
        Group("ItemEquip", 0.45f, Plain,
              [](Synth& synth) {
                  synth.Noise({0, 0.14f, 0.4f, 0.08f, 0, 0.05f}, {900, 3200}, 2);
                  Arpeggio(synth, 0.08f, 0.06f, 0.3f, {10, 17});
              }),
        Group("BuyItem", 0.8f, Plain, Till),
        Group("CoinIncrease", 0.27f, Quiet, Coin, 3),
        Group("PurchaseFailed", 0.5f, Plain,
              [](Synth& synth) {
                  // The second buzz is five semitones below the first.
                  synth.Tone({.Seconds = 0.15f}, Synth::Note(-10), 0.8f);
                  synth.Tone({.Start = 0.18f, .Seconds = 0.3f, .Decay = 4}, Synth::Note(-15), 0.8f);
              }),
        Group("PurchaseSuccessful", 1.1f, Plain,
              [](Synth& synth) {
                  Arpeggio(synth, 0, 0.07f, 0.7f, {10, 14, 17, 22, 26});
              }),
        Group("Mission", 0.9f, Plain,
              [](Synth& synth) {
                  Arpeggio(synth, 0, 0.09f, 0.6f, {15, 10, 19, 22});
              }),
        Group("LevelProgress", 0.9f, Quiet,
              [](Synth& synth) {
                  // The pitch triples over the clip while the loudness flutters 16 times a second,
                  // between 0.4 and 1.6 of its mean.
                  synth.Tone({0, 0.9f, 1, 0.3f, 0, 0.2f}, {520, 1560}, 0.1f, {16, 0, 0.6f});
              }),
        Group("LevelCompleted", 1.6f, Loud,
              [](Synth& synth) {
                  // The seventh and last note starts at 0.36 s, and the brass answers at 0.42,
                  // over the chimes that still ring.
                  Arpeggio(synth, 0, 0.06f, 0.8f, {3, 7, 10, 15, 19, 22, 27});
                  Brass(synth, 0.42f, 1.1f, {3, 10, 19});
              }),
        Group("Victory", 1.8f, Loud, Victory),
        Group("Lose", 1.6f, Plain, Lose),
        Group(
            "Countdown_1", 0.2f, Plain,
            [](Synth& synth) { synth.Tone({.Seconds = 0.2f, .Decay = 8, .Release = 0.05f}, Synth::Note(10), 0.25f); }),
        Group("CountdownScreen", 0.9f, Loud, Clash),
    };
    // Setting the bus here covers the clock as well, and whatever group is added to the list
    // later.
    for (SoundGroup& group : groups)
        group.Bus = "UI";
    return groups;
}

} // namespace Game::Sounds
