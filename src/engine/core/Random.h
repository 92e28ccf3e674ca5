#pragma once

#include <cstdint>

namespace Engine {

/// A small generator whose sequence is the same on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();

    /// From `min` up to but excluding `max`; `min` when they are equal.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

    /// From 0 to 1, both included.
    float Value();

private:
    std::uint64_t _state;
};

/// The generator that the game's rules share, seeded by the runtime. Whatever is only for the eye or the ear keeps a
/// `RandomGenerator` of its own, so that drawing a frame never changes a match.
namespace Random {

RandomGenerator& Shared();
inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline float Value() {
    return Shared().Value();
}

} // namespace Random
} // namespace Engine
