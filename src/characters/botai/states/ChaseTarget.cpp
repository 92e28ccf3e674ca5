/*
 * Steers a bot at its target, or, for an away defender early on, to a zonal position between ball
 * and goal. Reconsider chooses the direction and restarts the decision timer, and acting frames
 * follow that direction until the next choice. A loose ball is judged anew on each acting frame, a
 * carried one only when the timer ends or the bot stands still. Whether the bot slides at all is
 * drawn once per entry.
 */
#include "characters/botai/states/ChaseTarget.h"

#include "characters/CurrentMatch.h"
#include "characters/botai/DefenceHelper.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/difficulty/BotBehaviourConfig.h"

namespace Game::BotStates {

using namespace Engine;

namespace {

constexpr float SlideRange = 5.0f;
constexpr float StandstillSpeed = 0.00001f;

// Zonal marking.
constexpr float LastLine = 38.0f; ///< Times the pitch's scale.
constexpr float DefensiveMargin = 20.0f;
constexpr float MarkingOffset = 2.0f;
constexpr float InPositionDistance = 0.5f;

} // namespace

void ChaseTarget::OnStateEntered() {
    Agent().StartMovement();
    Reconsider(true);
    // A probability of 30 accepts draws from 0 to 30, so even a probability of 0 passes on a draw
    // of 0.
    _isSlider = Context().Config->BotStats.SlidingProbability >= Random::Range(0, 100);
    _chaseFromDefensivePosition = false;
}

void ChaseTarget::StateUpdate() {
    const MatchController& match = *CurrentMatch();
    if (!Context().Target() || !match.Ball() || match.State != GameState::Playing)
        return;

    _timer -= ActingDeltaTime();
    // For a loose ball the bot veers away from teammates only while the target is outside its
    // reaction range; nearer than that it goes straight in.
    if (!match.Ball()->BallOwner)
        Reconsider(!Context().IsTargetInReactionRange());
    else if (_timer <= 0.0f || glm::length(Agent().GetPhysicsBody().Velocity()) < StandstillSpeed)
        Reconsider(true);
    Agent().MoveTowards(_targetDir);

    // Sliding needs a carrier to slide into, a full charge and a target closer than 5, and is not
    // started again during a slide.
    if (_isSlider && Context().Get(StateMachineParameters::TargetDistance) < SlideRange && IsFullyCharged() &&
        Agent().GetState() != CharacterStates::Sliding && match.BallHasOwner())
        Agent().DashForward();
}

void ChaseTarget::OnStateExited() {
    // This flag lives in the shared player data, so the first defender to leave its chase ends
    // zonal marking for the other bots too.
    if (IsDefender())
        PlayerData::Instance().SetFirstAttackCompleted(true);
}

void ChaseTarget::Reconsider(bool calculateOffset) {
    _timer = Context().ChaseDecisionCooldown();
    if (Context().Target())
        _targetDir = GetTargetDirection(calculateOffset);
}

Vec3 ChaseTarget::GetTargetDirection(bool calculateOffset) {
    if (HoldsZone()) {
        // Once the bot has held its zone, its later pursuit in this state goes without spacing
        // from teammates.
        _chaseFromDefensivePosition = true;
        return DirectionToDefensivePosition();
    }
    return Pursue(Context().Target()->Require<Rigidbody>(), IsDefender() ? Context().TargetOffset() : Vec3(),
                  calculateOffset && !_chaseFromDefensivePosition);
}

bool ChaseTarget::HoldsZone() const {
    // All of these must hold. With a pitch scale of 1 the last line is at 38, so a ball beyond z =
    // 18 is within the margin of 20 and gets chased.
    return GameConfig::Instance().AIZonalMarking && !PlayerData::Instance().FirstAttackCompleted() &&
           Agent().GetSide() == Side::Away && IsDefender() &&
           !DefenceHelper::ShouldChaseTarget(Agent(), Context().Field()->Owner().LocalScale().z * LastLine,
                                             DefensiveMargin);
}

Vec3 ChaseTarget::DirectionToDefensivePosition() const {
    const Vec3 point = Math::Flat(DefenceHelper::PickDefensivePosition(Agent(), MarkingOffset, DefensiveMargin));
    // Within half a unit the zero vector stands for no direction, which spares the bot from
    // jittering around the point.
    return DistanceTo(point) < InPositionDistance ? Vec3() : DirectionTo(point);
}

} // namespace Game::BotStates
