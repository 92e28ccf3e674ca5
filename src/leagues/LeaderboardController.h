#pragma once

#include "leagues/CountryFlagsContainer.h"
#include "leagues/OrvLeaderboardController.h"

namespace Game {

/// The game's leagues: whether the player takes part, and the flags that every view of a nationality draws.
// TODO: the league's set-up with its match-end and reward hooks, the rank remembered at a match's end and the rows of
// its list
class LeaderboardController : public Orvanta::OrvLeaderboardController {
public:
    CountryFlagsContainer CountryFlags;

    /// None, with an error in the log, when the scene has none.
    static Engine::Ref<LeaderboardController> Instance() {
        return Orvanta::RequireSceneInstance<LeaderboardController>();
    }
    static Engine::Ref<LeaderboardController> TryInstance() {
        return Orvanta::FindSceneInstance<LeaderboardController>();
    }

    /// The player's level has reached that of the leagues.
    bool LevelRequirementMet() const;

    /// The leagues are switched on and the player has reached their level; opponents then come from the ranking.
    bool LeaderboardEnabled() const;
};

} // namespace Game
