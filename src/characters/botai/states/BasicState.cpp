/*
 * Gives the match bots' states their pacing, their distance helpers and their steering. The engine
 * updates a state on every frame, but the work in StateUpdate runs on one frame of each cycle, the
 * one that the context assigns to the bot. Timers inside StateUpdate must therefore count with the
 * acting delta time. Pursue combines a led target, an offset and, on request, a push away from a
 * teammate into one direction.
 */
#include "characters/botai/states/BasicState.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"
#include "characters/PhysicsNames.h"
#include "characters/input/PlayerController.h"
#include "data/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "match/difficulty/BotBehaviourConfig.h"

#include <numbers>

namespace Game::BotStates {

using namespace Engine;

namespace {

constexpr float SpacingRadius = 2.0f;

/// The share of the lead that is kept when the full lead would point behind the bot.
constexpr float ShortLead = 0.1f;

} // namespace

void BasicState::OnStateUpdated() {
    const int cycle = GameConfig::Instance().BotActingFrames;
    // With a cycle of 4 and an acting frame of 1, the counter runs 0, 1, 2, 3 and the work happens
    // at 1. The acting frame has to be below the cycle, or it never comes up, and the cycle has to
    // be at least 1.
    if (Context().ActingFrame == _frameNumber % cycle)
        StateUpdate();
    _frameNumber = (_frameNumber + 1) % cycle;
}

float BasicState::ActingDeltaTime() {
    // At 0.02 seconds a frame and 4 frames a cycle this gives 0.08, an estimate that takes the
    // skipped frames to be as long as the current one.
    return Time::DeltaTime() * GameConfig::Instance().BotActingFrames;
}

CharacterBehaviour& BasicState::Human() {
    return *CurrentMatch()->PlayerController().GetPlayer();
}

float BasicState::DirectRange() {
    return GameConfig::Instance().BotFollowOffsetValue * std::numbers::sqrt2_v<float>;
}

Vec3 BasicState::Position() const {
    return Agent().GetTransform().Position();
}

Vec3 BasicState::DirectionTo(Vec3 point) const {
    return Math::Normalized(point - Position());
}

float BasicState::DistanceTo(Vec3 point) const {
    return glm::distance(point, Position());
}

Vec3 BasicState::Pursue(const Rigidbody& target, Vec3 offset, bool spacing) const {
    const Vec3 place = target.Owner().Position();
    const Vec3 lead = target.Velocity() * Context().Config->BotStats.ChasingAbility;
    Vec3 aim = place + lead + offset;
    // A negative dot product means that the led point lies behind the bot. With the target 4 ahead
    // and a lead of 6 towards the bot, the aim would be at -2; a tenth of the lead puts it at 3.4
    // instead. The offset is dropped as well.
    if (glm::dot(DirectionTo(aim), DirectionTo(place)) < 0.0f)
        aim = DistanceTo(place) > DirectRange() ? place + lead * ShortLead : place;
    return Math::Normalized(DirectionTo(aim) + (spacing ? AwayFromTeammate() : Vec3()));
}

Vec3 BasicState::AwayFromTeammate() const {
    Vec3 away;
    for (const Collider* collider :
         Physics::OverlapSphere(Position(), SpacingRadius, Layers::Mask({LayerNames::Player}))) {
        const auto* other = collider->Owner().GetInParents<CharacterBehaviour>();
        // The overlap also finds the bot itself, hence the check. With several teammates in reach
        // the last one found decides; their directions are not added up.
        if (other && other != &Agent().GetCharacter() && other->Side() == Agent().GetSide())
            away = -DirectionTo(other->Owner().Position());
    }
    return away;
}

} // namespace Game::BotStates
