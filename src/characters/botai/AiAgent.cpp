/*
 * Turns the match's events into parameters of a bot's decision graph and supplies the actions that
 * its character runs under bot control. The constructor prepares the context and takes the
 * character at once; after that, DismissAgent and AssumeAgent remove and restore the event
 * subscriptions. Many handlers run the character's default behaviour first and then record the
 * outcome in the context. A tackle runs through HandleTackle, RecoverFromTackle and OnGetUpDone,
 * which share _waitForGetUp.
 */
#include "characters/botai/AiAgent.h"

#include "characters/AnimationBehaviour.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterUpgrades.h"
#include "characters/RagdollHelper.h"
#include "characters/input/PlayerController.h"
#include "data/PlayerData.h"
#include "engine/animation/StateMachine.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallBehaviour.h"
#include "match/GameController.h"
#include "match/GameFieldBehaviour.h"
#include "match/MatchController.h"
#include "match/MatchStatistics.h"
#include "match/difficulty/BotBehaviourConfig.h"
#include "progression/upgrades/UpgradeController.h"

namespace Game {

using namespace Engine;
using Parameter = StateMachineParameters;

namespace {

/// Lets the defenders break up the match's first attack.
constexpr float FirstAttackPriority = 200.0f;

auto UpgradedStats(BotBehaviourConfig& config, const CharacterBehaviour& character) {
    // Captures the side by value, so the handler does not depend on the character when it is
    // called later.
    const auto botUpgradeHandler = [side = character.Side()](const CharacterStats& stats,
                                                             const GameUpgrades& upgrades) {
        return CharacterUpgrades::Apply(stats, upgrades, CharacterUpgrades::BotFactor(side));
    };
    // Has to precede the creation of the stats. It changes the caller's configuration itself, so
    // others who hold that configuration see the team's bonuses too.
    config.BotStats.SetBonuses = character.Team().EquippedSet.SetBonuses;
    return UpgradeController::CreateUpgradableStats(config.BotStats, character.Team().TeamUpgrades, botUpgradeHandler);
}

} // namespace

// The configuration must not be null: the initialiser list reads it for the stats before the body
// moves it into the context.
AiAgent::AiAgent(std::shared_ptr<BotBehaviourConfig> config, MatchController& matchController,
                 CharacterBehaviour& character)
    : _character(&character), _matchController(matchController), _upgradable(UpgradedStats(*config, character)) {
    _context.SetField(*matchController.GameField);
    _context.SetGoals(character.Side());
    // Also adds the state machine, which AssumeAgent then enables, so these two calls cannot be
    // swapped.
    _context.SetBotBehaviourConfig(std::move(config));
    AssumeAgent();
}

CharacterActions AiAgent::MakeActions() {
    CharacterActions actions(*_character);
    actions.Update = Hook(this, &AiAgent::Update);
    actions.Goal = Hook(this, &AiAgent::OnGoal);
    actions.StartMatch = Hook(this, &AiAgent::StartMatch);
    actions.MatchEnded = Hook(this, &AiAgent::OnMatchEnded);
    actions.HandleTackle = Hook(this, &AiAgent::HandleTackle);
    actions.RecoverFromTackle = Hook(this, &AiAgent::RecoverFromTackle);
    actions.SlideTackle = Hook(this, &AiAgent::SlideTackle);
    actions.TacklePriority = Hook(this, &AiAgent::CustomTacklePriorityHandler);
    actions.Reset = Hook(this, &AiAgent::Reset);
    actions.Dispose = Hook(this, &AiAgent::Dispose);
    return actions;
}

void AiAgent::AssumeAgent() {
    _character->SetCharacterParameters(*_upgradable);
    InitializeAgent();
    _character->InvalidateConfiguration();
    // The reset in InitializeAgent came before the role and the match flags were set, so the graph
    // is told once more to decide, now with these in place.
    if (_matchStarted)
        _context.InvalidateState();
}

// Must be paired with DisposeAgent, or the handlers would be subscribed twice.
void AiAgent::InitializeAgent() {
    _matchController.BallKeeperChanged.Subscribe(this, &AiAgent::OnBallKeeperChanged);
    _character->StateChanged.Subscribe(this, &AiAgent::OnStateChanged);
    _character->Animation()->GetUpDone.Subscribe(this, &AiAgent::OnGetUpDone);
    _context.Reset();
    GetStateMachine()->SetEnabled(true);
    // Follows the reset, which clears the target. It applies to the first takeover only, until
    // ResetInitializedState; from then on OnBallKeeperChanged supplies the target.
    if (!std::exchange(_initializedState, true) && _matchController.Ball())
        _context.SetTarget(&_matchController.Ball()->Owner());
    // A character taken over during the match gets no StartMatch any more, so its parameters are
    // set here.
    if (_character->MatchStarted())
        PrepareToPlay();
}

void AiAgent::DismissAgent() {
    _context.Reset();
    DisposeAgent();
}

void AiAgent::DisposeAgent() {
    // While the game shuts down, the publishers may already be gone.
    if (GameController::Terminating())
        return;
    _matchController.BallKeeperChanged.Unsubscribe(this, &AiAgent::OnBallKeeperChanged);
    _character->StateChanged.Unsubscribe(this, &AiAgent::OnStateChanged);
    if (const Ref<AnimationBehaviour> animation = _character->Animation())
        animation->GetUpDone.Unsubscribe(this, &AiAgent::OnGetUpDone);
}

void AiAgent::PrepareToPlay() {
    // There may be no human player, in which case TeamHasPlayer is false.
    const Ref<CharacterBehaviour> human = _matchController.PlayerController().GetPlayer();
    _context.Set(Parameter::MatchStarted, true);
    _context.Set(Parameter::TeamHasPlayer, human && human->Side() == GetSide());
    _context.SetRole(_character->Role);
}

void AiAgent::OnBallKeeperChanged(CharacterBehaviour* keeper, BallBehaviour* ball) {
    const bool teamHasBall = keeper && keeper->Team() == _character->Team();
    _context.Set(Parameter::HasBall, _character->HasBall());
    _context.Set(Parameter::TeamHasBall, teamHasBall);
    // A loose ball or one held by an opponent becomes the target. While the own team holds it,
    // this bot included, there is nothing to chase.
    _context.SetTarget(teamHasBall || !ball ? nullptr : &ball->Owner());
}

void AiAgent::OnStateChanged(CharacterBehaviour&, CharacterStates state) {
    // Any other state lowers the flag again.
    _context.Set(Parameter::Tackled, state == CharacterStates::Tackled);
}

void AiAgent::Update() {
    _character->DefaultUpdate();
    // Without a target the last distance stays in place, so it means something only together with
    // HasTarget.
    if (const Ref<SceneObject> target = _context.Target())
        _context.Set(Parameter::TargetDistance, glm::distance(GetTransform().Position(), target->Position()));
    _context.Set(Parameter::FullCharged, _character->ChargeAmount > FullCharge);
    if (const Ref<GameFieldBehaviour> field = _context.Field())
        _context.Set(Parameter::BallFieldPosPercentage, field->GetBallFieldPositionPercentage(GetSide()));
}

void AiAgent::StartMatch() {
    _character->DefaultStartMatch();
    PrepareToPlay();
    // Comes after PrepareToPlay, so that the graph decides with the role already known.
    _context.InvalidateState();
    _matchStarted = true;
}

void AiAgent::OnGoal(Side scorerSide, CharacterBehaviour* scorer) {
    // Runs first, so that Happy and Sad are read below as it leaves them.
    _character->DefaultGoal(scorerSide, scorer);
    _context.Set(Parameter::Goal, true);
    _context.Set(Parameter::Happy, _character->Happy);
    _context.Set(Parameter::Sad, _character->Sad);
    // The scorer marks nobody; for everyone else the scorer becomes the marked player.
    _context.MarkedPlayer = _character == scorer ? nullptr : scorer;
}

void AiAgent::OnMatchEnded(const MatchStatistics& statistics) {
    _character->DefaultMatchEnded(statistics);
    _context.Set(Parameter::MatchEnded, true);
    _context.Set(Parameter::MatchStarted, false);
    _context.Set(Parameter::Happy, _character->Happy);
    _context.Set(Parameter::Sad, _character->Sad);
    _character->Animation()->Sad(_character->Sad);
    _character->Animation()->Happy(_character->Happy);
}

float AiAgent::CustomTacklePriorityHandler() {
    // Holds only for a defender without the ball, while a player outside its team has it and the
    // first attack is not yet completed. A default priority of 5 then becomes 205.
    const bool stopsFirstAttack = _matchController.BallHasOwner() && _context.Is(Parameter::AssignedDefensivePlayer) &&
                                  !_context.Is(Parameter::TeamHasBall) &&
                                  !PlayerData::Instance().FirstAttackCompleted() && !_character->HasBall();
    return _character->DefaultTacklePriorityHandler() + (stopsFirstAttack ? FirstAttackPriority : 0.0f);
}

void AiAgent::SlideTackle() {
    _slide.Start(*_character, InstanceId(), Hook(this, &AiAgent::OnSlideEnded));
}

void AiAgent::OnSlideEnded(bool aborted) {
    BotSlide::End(*_character, aborted);
}

bool AiAgent::HandleTackle(bool sliding) {
    // Keeps physics from moving the body while the character is down; RecoverFromTackle releases
    // it.
    GetPhysicsBody().SetKinematic(true);
    _waitForGetUp = true;
    _character->ActualAcceleration = 0.0f;
    return _character->DefaultTackleHandler(sliding);
}

// While a get-up is pending, this only switches the ragdoll off and releases the body, and
// OnGetUpDone completes the recovery. Otherwise the recovery is completed here.
void AiAgent::RecoverFromTackle() {
    // Without a get-up to wait for, the character was still the human's when it fell.
    if (!_waitForGetUp) {
        _context.Set(Parameter::Tackled, false);
        _context.InvalidateState();
        _character->DefaultRecoveredFromTackleInternalHandler();
    }
    _character->Animation()->Ragdoll->SetRagdollEnabled(false);
    GetPhysicsBody().SetKinematic(false);
}

void AiAgent::OnGetUpDone() {
    _waitForGetUp = false;
    _character->DefaultRecoveredFromTackleInternalHandler();
    // The character may have left the tackled state in the meantime; then its state is kept and no
    // recovery is announced.
    if (GetState() != CharacterStates::Tackled)
        return;
    _character->SetState(CharacterStates::Idle);
    _character->FireRecoveredFromTackleEvent();
}

void AiAgent::Reset() {
    _character->DefaultResetHandler();
    // A reset can interrupt a tackle. A flag left standing would make the next recovery wait for a
    // get-up that belongs to the old fall.
    _waitForGetUp = false;
    _context.Reset();
}

void AiAgent::Dispose() {
    // Unsubscribes before the character's own clean-up, while its events and its animation can
    // still be reached.
    DisposeAgent();
    _character->DefaultDisposeHandler();
}

} // namespace Game
