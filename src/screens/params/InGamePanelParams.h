/*
 * Carries the two teams of a match to the panel named by Type; they are taken by value and moved
 * into place.
 */
#pragma once

#include "data/models/TeamData.h"
#include "ui/navigation/PanelParams.h"

namespace Game {

struct InGamePanelParams : Orvanta::PanelParams {
    static constexpr const char* Type = "InGamePanel";

    InGamePanelParams(TeamData home, TeamData away)
        : PanelParams(Type), HomeTeamData(std::move(home)), AwayTeamData(std::move(away)) {}

    TeamData HomeTeamData;
    TeamData AwayTeamData;
};

} // namespace Game
