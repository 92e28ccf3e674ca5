/*
 * Declares the go-between for one bot character, its context and the match. The graph's states
 * reach the character through the overridden interface, while the match reaches the agent through
 * the hooks of MakeActions and through subscriptions, so those handlers can stay private. The
 * agent owns its context and the context refers back to it, so both share one lifetime.
 */
#pragma once

#include "characters/BotSlide.h"
#include "characters/CharacterActions.h"
#include "characters/botai/AIContext.h"
#include "data/models/GameUpgrades.h"
#include "match/difficulty/CharacterStats.h"
#include "progression/upgrades/Upgradable.h"

namespace Game {

class BallBehaviour;

/// Joins one bot character to its decision graph: the match's events become the graph's parameters, and the wishes of
/// the graph's states become the character's movements.
class AiAgent final : public Engine::Object, public INpcAgent {
public:
    // Leaves the agent in control of the character, with no separate AssumeAgent needed.
    AiAgent(std::shared_ptr<BotBehaviourConfig> config, MatchController& matchController,
            CharacterBehaviour& character);

    // Can be empty once the character is gone, so test it before use.
    Engine::Ref<CharacterBehaviour> Character() const { return _character; }
    AIContext& GetContext() { return _context; }
    CharacterActions MakeActions();

    /// Takes the character again after somebody else has steered it.
    void AssumeAgent();
    // Ends the subscriptions and clears the situation, but leaves the agent ready for another
    // AssumeAgent.
    void DismissAgent();
    void ResetInitializedState() { _initializedState = false; }

    // Unlike Character, this requires that the character still exists.
    CharacterBehaviour& GetCharacter() const override { return *_character; }
    // Null until AddStateMachine has run, which is how AIContext finds out whether it has to add
    // one.
    Engine::StateMachine* GetStateMachine() const override;
    Engine::StateMachine& AddStateMachine() override;
    Engine::SceneObject& GetTransform() const override;
    Engine::Rigidbody& GetPhysicsBody() const override;
    Engine::SceneObject* GetClosestOpponent() const override;
    Engine::SceneObject& GetInitialPosition() const override;
    float GetAppropriateShootingDistance() const override;
    float BallCatchingAbility() const override;
    void SetBallCatchingAbility(float angle) override;
    Side GetSide() const override;
    CharacterStates GetState() const override;
    bool ShotReady() const override;
    void StartMovement() override;
    void StopMovement() override;
    void MoveTowards(Engine::Vec3 direction) override;
    void DashForward() override;
    void CelebratingDash(float multiplier) override;
    void ToggleCallForPass(bool toggle) override;

private:
    void InitializeAgent();
    void DisposeAgent();
    void PrepareToPlay();
    void OnBallKeeperChanged(CharacterBehaviour* keeper, BallBehaviour* ball);
    void OnStateChanged(CharacterBehaviour& character, CharacterStates state);
    void OnGetUpDone();
    void OnSlideEnded(bool aborted);

    // The character's actions.
    void Update();
    void OnGoal(Side scorerSide, CharacterBehaviour* scorer);
    void StartMatch();
    void OnMatchEnded(const MatchStatistics& statistics);
    bool HandleTackle(bool sliding);
    void RecoverFromTackle();
    void SlideTackle();
    float CustomTacklePriorityHandler();
    void Reset();
    void Dispose();

    // Built before the members below, which is fine because its constructor just stores the
    // reference; it must not call the agent there.
    AIContext _context{*this};
    Engine::Ref<CharacterBehaviour> _character;
    // Held by reference, so the match controller has to outlive the agent.
    MatchController& _matchController;
    // Made once in the constructor and applied to the character again at each takeover.
    std::unique_ptr<Upgradable<CharacterStats, GameUpgrades>> _upgradable;
    BotSlide _slide;
    bool _initializedState = false; ///< It has been given the ball as its first target.
    // True from HandleTackle until the get-up is done or the character is reset.
    bool _waitForGetUp = false;
    // Set by this agent's own StartMatch, so it is still false in an agent that was made after the
    // start.
    bool _matchStarted = false;
};

} // namespace Game
