#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace Game {

/// Repeatable irregularity for art, kept apart from the game's random generator so that drawing never changes a match.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : _generator(seed) {}

    float Between(float min, float max) {
        return min + (max - min) * static_cast<float>(_generator() >> 8) / (1 << 24);
    }

    template <typename Items>
    const auto& OneOf(const Items& items) {
        return items[_generator() % std::size(items)];
    }

private:
    std::mt19937 _generator;
};

} // namespace Game
