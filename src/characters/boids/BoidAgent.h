#pragma once

#include "characters/BotSlide.h"
#include "characters/CharacterActions.h"
#include "characters/boids/BoidBehaviourConfig.h"
#include "characters/boids/IBoid.h"
#include "data/models/GameUpgrades.h"
#include "engine/core/Object.h"
#include "match/difficulty/CharacterStats.h"
#include "progression/upgrades/Upgradable.h"

#include <memory>

namespace Game {

class AIBrain;
struct BotBehaviourConfig;
class MatchController;

/// The mind of one flocking bot. It looks at its situation every reaction time, and on its turn among its team's
/// boids steers by its own velocity, the wish of the behaviour that its place chooses for the situation, and the four
/// flocking rules.
class BoidAgent final : public Engine::Object, public IBoid {
public:
    /// Joins the brain, gives the character its upgraded numbers and takes over its actions. `config`'s stats are
    /// shared with every bot of the same configuration, and receive the set bonuses of this one's team.
    BoidAgent(MatchController& matchController, AIBrain& brain, CharacterBehaviour& character,
              BotBehaviourConfig& config);
    ~BoidAgent() override;

    /// Once a frame; nothing happens before kick-off.
    void Tick(float deltaTime);

    /// Leaves the brain, lets go of the character and gives it its own actions back.
    void DisposeBoid();

    /// Leaves the brain and stops listening to the character, which a new agent takes over as it stands.
    void HandOver();

    Engine::Vec3 GetVelocity() const override;
    Engine::Vec3 GetPosition() const override;
    BoidContext GetContext() const override { return _boidContext; }
    void TakeShot() override;
    CharacterBehaviour& GetCharacter() const override;

    int BoidId() const { return _boidId; }

    // The four flocking rules, before their weights.
    Engine::Vec3 Cohesion() const;
    Engine::Vec3 Separation() const;
    Engine::Vec3 Alignment() const;
    Engine::Vec3 StayInBounds(float deltaTime) const;

    /// Renews the situation.
    void Think();

    /// The rule set of the situation, for the place of this boid.
    RuleSetResult ChooseRuleSet();

private:
    CharacterActions MakeActions();
    void PrepareToPlay();
    void Dispose();
    void StopListening();
    void LeaveBrain();

    // The character's actions.
    void StartMatch();
    void OnMatchEnded(const MatchStatistics& statistics);
    bool HandleTackle(bool sliding);
    void RecoverFromTackle();
    void SlideTackle();
    void OnSlideEnded(bool aborted);
    void OnGetUpDone();

    const BoidBehaviourConfig* _config = nullptr;
    MatchController& _matchController;
    Engine::Ref<CharacterBehaviour> _character;
    Engine::Ref<AIBrain> _brain;
    std::unique_ptr<Upgradable<CharacterStats, GameUpgrades>> _upgradable;
    BoidContext _boidContext;
    BotSlide _slide;
    bool _matchStarted = false;
    bool _inBrain = false;
    int _boidId = 0;
    int _frames = 0;
    float _timeToResponse = 0.0f;
};

} // namespace Game
