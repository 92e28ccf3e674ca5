#pragma once

#include "data/models/TeamData.h"
#include "leagues/PlayerProfile.h"

#include <vector>

/// Makes the teams of a match.
namespace Game::TeamDataFactory {

/// The league's players, best first.
using Ranking = std::vector<Orvanta::PlayerProfile>;

/// The player's own team. It also makes sure that the hat being worn is unlocked.
TeamData GetPlayerTeamData();

/// An invented opponent of about the player's level, upgraded just as far.
TeamData GetRandomTeamData();

/// A real player from near the player's place in the league; an invented one when there is none to be had.
TeamData GetRandomTeamFromLeagueRankingInRange();
TeamData GetRandomTeamNearPlayer(const Ranking& ranking);

/// The same from the rows `startIndex` up to, but not including, `endIndex`.
TeamData GetRandomTeamInRange(const Ranking& ranking, int startIndex, int endIndex);

/// One of those rows that is neither the player nor the last opponent; null when there is none.
const Orvanta::PlayerProfile* GetRandomProfile(const Ranking& ranking, int startIndex, int endIndex);

/// Gives the team a random uniform and a random hat.
void RandomizeUniform(TeamData& team);

} // namespace Game::TeamDataFactory
