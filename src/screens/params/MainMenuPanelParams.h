#pragma once

#include "data/models/UpgradeData.h"
#include "ui/navigation/PanelParams.h"

#include <vector>

namespace Game {

struct MainMenuPanelParams : Orvanta::PanelParams {
    static constexpr const char* Type = "MainMenuPanel";

    MainMenuPanelParams(int playerLevel, int winCount, int bonusCoinAmount)
        : MainMenuPanelParams(Type, playerLevel, winCount, bonusCoinAmount) {}
    MainMenuPanelParams(std::string contentType, int playerLevel, int winCount, int bonusCoinAmount)
        : PanelParams(std::move(contentType)), PlayerLevel(playerLevel), WinCount(winCount),
          BonusCoinAmount(bonusCoinAmount) {}

    int PlayerLevel;
    int WinCount;        ///< At that level.
    int BonusCoinAmount; ///< Coins already credited that the counter is to count up.
};

/// For the menu that has the three upgrade rows on it.
struct NewUSMainMenuPanelParams : MainMenuPanelParams {
    static constexpr const char* Type = "NewUpgradeSystemMainMenuPanel";

    NewUSMainMenuPanelParams(std::vector<Game::UpgradeData> rows, int playerLevel, int winCount, int bonusCoinAmount)
        : MainMenuPanelParams(Type, playerLevel, winCount, bonusCoinAmount), UpgradeData(std::move(rows)) {}

    std::vector<Game::UpgradeData> UpgradeData;
};

} // namespace Game
