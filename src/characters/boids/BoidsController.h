#pragma once

#include "characters/boids/BoidParameters.h"
#include "characters/boids/TeamPreset.h"
#include "framework/SingletonBehaviour.h"
#include "match/difficulty/CharacterStats.h"

#include <memory>
#include <vector>

namespace Game {

struct BotBehaviourConfig;

/// Holds what the flocking bots are made of: the formations, the four tuning sets from the easiest to the cleverest,
/// and the bots' and the player's numbers, all of which the remote settings may replace.
class BoidsController final : public Orvanta::SingletonBehaviour<BoidsController> {
public:
    std::vector<TeamPreset> TeamPresets; ///< At least one.
    BoidParameters TutorialAI, DumbAI, AverageAI, CleverAI;
    CharacterStats PlayerStats; ///< The human's base numbers while the bots are boids.
    std::shared_ptr<BotBehaviourConfig> TutorialConfig, BaseConfig, FriendlyConfig;

    BoidsController();
    ~BoidsController() override;

    /// Takes the remote tuning sets and stat blocks; one that cannot be read leaves its target as it was.
    void Initialize();

    /// A random formation, or the one that `SetDebugPreset` forced, and its index.
    std::pair<const TeamPreset*, int> RequestPreset() const;
    void SetDebugPreset(int index) { _debugPresetIndex = index; }

    /// The tuning for the next match's difficulty. Every call gives the same object, renewed.
    std::shared_ptr<const BoidParameters> GetBoidParametersByDifficulty();

    /// The tuning at a difficulty from 0 to 100, or below the tutorial level at a share from 0 to 1 of the way to it.
    BoidParameters ParametersFor(float difficulty, int playerLevel) const;

    /// The bots' configuration: team-mates are friendly, opponents below the tutorial level the tutorial's.
    const BotBehaviourConfig& ConfigFor(bool botOnPlayerTeam) const;

private:
    std::shared_ptr<BoidParameters> _currentParameters;
    int _debugPresetIndex = -1;
};

} // namespace Game
