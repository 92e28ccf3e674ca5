#pragma once

#include "match/MatchStatistics.h"

#include <vector>

/// Decides which panels follow a match: quest rewards, a better rank, a special offer, and always the result.
namespace Game::MatchEndSequence {

struct Outcome {
    MatchStatistics Statistics;
    std::vector<int> PreviousQuestProgress; ///< As it stood when the match was prepared.
    float EarnedCoinAmount = 0.0f;          ///< Already credited.
    int PreviousWinCount = 0;               ///< This and the level as they stood before the result was applied.
    int PreviousLevel = 0;
};

/// Registers the panels with `MatchEndPanelController` and starts it, after a bounded wait for the league's board.
void Open(const Outcome& outcome);

} // namespace Game::MatchEndSequence
