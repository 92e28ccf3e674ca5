/*
 * Carries the data for two panels, each struct giving its base the panel's name so that callers
 * supply only the content: two teams, taken by value and moved in, or an amount of coins.
 */
#pragma once

#include "data/models/TeamData.h"
#include "ui/navigation/PanelParams.h"

namespace Game::CoinRush {

struct CoinRushPanelParams : Orvanta::PanelParams {
    CoinRushPanelParams(TeamData player, TeamData rushed)
        : PanelParams("CoinRushPanel"), PlayerTeamData(std::move(player)), RushedTeamData(std::move(rushed)) {}

    TeamData PlayerTeamData;
    TeamData RushedTeamData;
};

struct CoinRushOverPanelParams : Orvanta::PanelParams {
    explicit CoinRushOverPanelParams(int earnedCoinAmount)
        : PanelParams("CoinRushOverPanel"), EarnedCoinAmount(earnedCoinAmount) {}

    int EarnedCoinAmount;
};

} // namespace Game::CoinRush
