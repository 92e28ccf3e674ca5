/*
 * Finds a character's counts by a linear scan and gives results their names.
 */
#include "match/MatchStatistics.h"

#include "characters/CharacterBehaviour.h"

namespace Game {
using namespace Engine;

std::string_view ToString(MatchResultType result) {
    return result == MatchResultType::Win ? "Win" : result == MatchResultType::Lose ? "Lose" : "Draw";
}

PlayerStatistics* MatchStatistics::Of(const CharacterBehaviour* character) const {
    for (auto& [player, counts] : *PlayerStatistics) {
        // Null matches nothing, since emptied references are skipped first. The pointer leads into
        // the shared list.
        if (player && player == character)
            return &counts;
    }
    return nullptr;
}

PlayerStatistics* MatchStatistics::GetHumanPlayerStatistics() const {
    for (auto& [player, counts] : *PlayerStatistics) {
        // The first character that is not a bot wins.
        if (player && !player->IsBot())
            return &counts;
    }
    return nullptr;
}

} // namespace Game
