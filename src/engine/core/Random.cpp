/*
 * Draws every number from one 64-bit step, `Next`, which the ranges and `Value` then reduce.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

#include <cstdlib>

namespace Engine {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // The difference of two ints may not fit in an int.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0)
        return min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // A reversed range also excludes `max`: `Range(5, 2)` gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, and dividing by the largest such number makes 1 reachable.
    constexpr int Bits = 24;
    return static_cast<float>(Next() >> (64 - Bits)) / static_cast<float>((1 << Bits) - 1);
}

RandomGenerator& Random::Shared() {
    return Global<RandomGenerator>();
}

} // namespace Engine
