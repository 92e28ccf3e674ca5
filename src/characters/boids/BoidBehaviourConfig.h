#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <functional>
#include <optional>

namespace Game {

class AIBrain;
class IBoid;

/// What a flocking bot can do in a situation.
enum class Behaviours {
    RunToBall = 0,
    RunToBaller = 1,
    CloseTheGap = 2,
    AttackToSupporter = 3,
    GivePass = 4,
    TakeShot = 5,
    RunWithBaller = 6,
    RunToGoal = 7,
    RequestPass = 8,
    AttackToCloseEnemy = 9,
    Celebration = 10,
    SlideToEnemy = 11,
};

/// Usually `Default`, but `Alternative` when a draw from 0 to 99 falls strictly between the two bounds.
struct ChancedBehaviour {
    int AlternativeFrom = 0;
    int AlternativeTo = 0;
    Behaviours Default = Behaviours::RunToBall;
    Behaviours Alternative = Behaviours::RunToBall;
};

/// A behaviour's wish: a velocity added to the bot's own, and the weights of its four flocking rules (cohesion,
/// separation, alignment, staying inside the bounds).
struct RuleSetResult {
    Engine::Vec3 Velocity{};
    float Rule1Factor = 0.0f;
    float Rule2Factor = 0.0f;
    float Rule3Factor = 0.0f;
    float Rule4Factor = 0.0f;
};

RuleSetResult ReturnRuleSetResult(Engine::Vec3 velocity, float rule1Factor, float rule2Factor, float rule3Factor,
                                  float rule4Factor);

/// The behaviour for each situation of one place in a formation.
class BoidBehaviourConfig {
public:
    using Calculation = std::function<RuleSetResult(AIBrain&, IBoid&)>;

    /// Reads the members named like the situations (`attackerInBox`, ...); a chanced one is
    /// {"default": ..., "alternative": ..., "when": [x, y]}, a behaviour its name. None when one is missing or unknown.
    static std::optional<BoidBehaviourConfig> FromJson(const Engine::Json& json);

    Behaviours AttackerInBox = Behaviours::TakeShot;
    ChancedBehaviour AttackerOnOpponentSide;
    ChancedBehaviour AttackerOnFriendlySide;
    Behaviours SupporterInBox = Behaviours::RunToGoal;
    Behaviours SupporterOnOpponentSide = Behaviours::RunWithBaller;
    Behaviours SupporterOnFriendlySide = Behaviours::RunWithBaller;
    Behaviours GeneralDefender = Behaviours::CloseTheGap;
    Behaviours DefenderInMarkingRange = Behaviours::RunToBaller;
    Behaviours DefenderInCriticalRange = Behaviours::RunToBaller;
    Behaviours NeutralBehaviour = Behaviours::RunToBall;
    Behaviours CelebrationBehaviour = Behaviours::Celebration;

    RuleSetResult CalculateForAttackerInBox(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForAttackerOnOpponentSide(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForAttackerOnFriendlySide(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForSupporterInBox(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForSupporterOnOpponentSide(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForSupporterOnFriendlySide(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForDefender(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForDefenderInDistantTackleRange(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForDefenderInTackleRange(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForNoOneHasTheBall(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateCelebration(AIBrain& brain, IBoid& boid) const;
    RuleSetResult CalculateForNeutralBallInCriticalRange(AIBrain& brain, IBoid& boid) const;

    /// A value outside the enumeration gives a result of nothing at all.
    static Calculation GetCalculationMethod(Behaviours mode);

    /// The behaviour that a draw picks.
    static Behaviours Choose(const ChancedBehaviour& chanced);
};

} // namespace Game
