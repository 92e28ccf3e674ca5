#pragma once

#include "standins/backend/Season.h"

#include <vector>

namespace Engine {
class RandomGenerator;
}

namespace StandIns {

/// One line of a ranking.
struct Standing {
    std::int64_t PlayerId = 0;
    int Score = 0;
    std::string PlayerData; ///< JSON.
};

/// Makes up the other players of a season. They are the same at every asking, and their scores grow with its time.
class Rivals {
public:
    /// Reads the words and countries from the assets.
    Rivals();

    /// In no particular order.
    std::vector<Standing> Of(const Season& season, Engine::DateTime now) const;

private:
    std::string PlayerData(const Season& season, int nameNumber, Engine::RandomGenerator& random) const;

    Engine::Json _material;
};

} // namespace StandIns
