#pragma once

#include "match/difficulty/BotBehaviourConfig.h"

#include <memory>

namespace Game {

/// Turns the player's progress into the strength of the bots.
class IDifficultyModel {
public:
    virtual ~IDifficultyModel() = default;

    /// From 0 to 100.
    virtual float Calculate() const = 0;
    virtual BotBehaviourConfig GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const = 0;
};

class BaseDifficultyModel : public IDifficultyModel {
public:
    /// Blends the scene's easy, default and hard bots, which stand at 0, 50 and 100. Team-mates are weaker.
    BotBehaviourConfig GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const override;

protected:
    /// Rises with the levels that count, and within the player's level with each win.
    static float FromProgress(int countedLevels);
};

/// For the bots that follow a decision graph.
class DefaultDifficultyModel final : public BaseDifficultyModel {
public:
    float Calculate() const override;
};

/// For the boids.
class BoidsDifficultyModel final : public BaseDifficultyModel {
public:
    /// Below the tutorial level this is instead how far through the tutorial the player is, from 0 to 1.
    float Calculate() const override;

    /// Boids have fixed stats: the difficulty goes into their behaviour.
    BotBehaviourConfig GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const override;
};

namespace DifficultyModelFactory {

/// The model for the kind of bots that the game is using.
std::unique_ptr<IDifficultyModel> Create();

} // namespace DifficultyModelFactory
} // namespace Game
