#pragma once

#include "ui/navigation/PanelParams.h"

#include <vector>

namespace Game {

struct QuestPanelParams : Orvanta::PanelParams {
    /// From the menu.
    QuestPanelParams() : PanelParams("QuestPanel"), FromMenu(true) {}

    /// After a match, ahead of the other panels.
    QuestPanelParams(std::vector<int> previousProgress, float earnedCoin, int previousWinCount, int previousLevel)
        : PanelParams("QuestPanel", Orvanta::NavigationType::Stack), PreviousProgress(std::move(previousProgress)),
          EarnedCoin(earnedCoin), PreviousWinCount(previousWinCount), PreviousLevel(previousLevel) {}

    std::vector<int> PreviousProgress; ///< Of each quest, before the match.
    float EarnedCoin = 0.0f;           ///< What the match has just credited.
    bool FromMenu = false;
    int PreviousWinCount = 0;
    int PreviousLevel = 0;
};

} // namespace Game
