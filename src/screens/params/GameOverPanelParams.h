#pragma once

#include "match/MatchStatistics.h"
#include "ui/navigation/PanelParams.h"

namespace Game {

/// For both result screens, "GameOverPanel" and "TapTimingGameOverPanel".
struct GameOverPanelParams : Orvanta::PanelParams {
    GameOverPanelParams(std::string contentType, Game::MatchStatistics matchStatistics, int winCount, int currentLevel,
                        float earnedCoinAmount, int bonusCoinAmount)
        : PanelParams(std::move(contentType)), MatchStatistics(std::move(matchStatistics)),
          WinCountAtCurrentLevel(winCount), PlayerCurrentLevel(currentLevel), EarnedCoinAmount(earnedCoinAmount),
          BonusCoinAmount(bonusCoinAmount) {}

    Game::MatchStatistics MatchStatistics;
    int WinCountAtCurrentLevel;             ///< Before this result.
    int PlayerCurrentLevel;                 ///< Before this result.
    float EarnedCoinAmount;                 ///< Already credited; 0 unless the match was won.
    int BonusCoinAmount;                    ///< Credited meanwhile by an offer that was shown first.
    bool LevelBarAnimationFinished = false; ///< Once set, reopening shows the final state at once.
};

} // namespace Game
