/*
 * Settles who holds the ball and who is knocked down. A ball contact is handled as soon as it is
 * reported: a sliding character kicks the ball away, another may catch it through TransferBall.
 * Contacts between characters are only collected at first; OnLateUpdate then resolves each pair by
 * tackle priority and leaves both lists empty. A tackle can move the ball too, by the same
 * TransferBall. Subscriptions made by RegisterEvents last until UnregisterEvents.
 */
#include "match/CollisionResolveBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "data/GameConfig.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/MatchController.h"
#include "match/SceneController.h"
#include "services/VibrationController.h"

#include <algorithm>
#include <limits>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Logger{"CollisionResolveBehaviour", DebugLevels::Info};

/// How long a ball that was kicked off someone's feet passes through them.
constexpr float KickedAwaySeconds = 1.0f;

// Takes a running match for granted. The delayed action in LetBallPassThrough fetches the match
// itself, because it may be gone by then.
MatchController& Match() {
    return *SceneController::Instance()->MatchController();
}

// The cosine of the angle between two directions, whatever their lengths: 1 for the same way, 0 at
// right angles, -1 for opposite ways.
float Alignment(Vec3 first, Vec3 second) {
    return glm::dot(Math::Normalized(first), Math::Normalized(second));
}

void LetBallPassThrough(Ref<Collider> holder, Ref<Collider> ball) {
    Physics::IgnoreCollision(*holder, *ball);
    CoroutineController::DoAfterGivenTime(KickedAwaySeconds, [holder, ball] {
        const Ref<MatchController> match = SceneController::Instance()->MatchController();
        if (holder && ball && match && match->State == GameState::Playing)
            Physics::IgnoreCollision(*holder, *ball, false);
    });
}

} // namespace

void CollisionResolveBehaviour::RegisterEvents() {
    CharacterBehaviour::CharacterCollided.Subscribe(this, &CollisionResolveBehaviour::OnCharacterCollided);
    BallBehaviour::BallCollidedWithPlayer.Subscribe(this, &CollisionResolveBehaviour::OnBallCollidedWithPlayer);
}

void CollisionResolveBehaviour::UnregisterEvents() {
    CharacterBehaviour::CharacterCollided.Unsubscribe(this, &CollisionResolveBehaviour::OnCharacterCollided);
    BallBehaviour::BallCollidedWithPlayer.Unsubscribe(this, &CollisionResolveBehaviour::OnBallCollidedWithPlayer);
}

void CollisionResolveBehaviour::Clear() {
    _collisionPairs.clear();
    _receivers.clear();
}

void CollisionResolveBehaviour::OnBallCollidedWithPlayer(Collider& collider, BallBehaviour& ball) {
    auto* character = collider.Owner().GetInParents<CharacterBehaviour>();
    // The resolver listens until the next match is built, and meanwhile the menu's character stands by its ball.
    if (!character || SceneController::Instance()->CustomizablePlayer == character)
        return;
    // Slides are dealt with before the catching check, which turns down every sliding character.
    if (character->State() == CharacterStates::Sliding) {
        KickAway(*character, ball);
        return;
    }
    if (float angle = 0; !CheckPlayerAbleToCatch(*character, ball.Owner().Position(), angle))
        return;

    const std::vector<Ref<CharacterBehaviour>> holders = Match().BallOwners();
    if (holders.empty())
        TransferBall(nullptr, character, ball);
    for (const Ref<CharacterBehaviour>& holder : holders) {
        // The ball can be taken from an opponent or from a bot on the same side, but a teammate
        // who is not a bot keeps it.
        if (holder != character && (holder->Side() != character->Side() || holder->IsBot()))
            TransferBall(holder.Get(), character, ball);
    }
}

void CollisionResolveBehaviour::KickAway(CharacterBehaviour& slider, BallBehaviour& ball) {
    ball.SetLastShoot(&slider);
    ball.GoalReason = GoalReason::Slide;

    // From once the slider's velocity, for a ball going its way, to three times for one met head-on.
    const Vec3 velocity = slider.PhysicsBody()->Velocity();
    // The same way gives (1 - 1) * 0.5 = 0, right angles 0.5 and head-on 1, so the kick is one,
    // two or three times the slider's velocity before the configured factor.
    const float opposition = (1.0f - Alignment(ball.PhysicsBody()->Velocity(), velocity)) * 0.5f;
    const Vec3 kick = velocity * Math::Lerp(1.0f, 3.0f, opposition) * GameConfig::Instance().BallSlideTackleFactor;

    if (Match().BallHasOwner()) {
        // The holders are gone through before the release, while the match can still name them.
        for (const Ref<CharacterBehaviour>& holder : Match().BallOwners())
            LetBallPassThrough(holder->CharacterCollider(), ball.BallCollider());
        Match().ReleaseBallFromAll();
    }
    ball.PhysicsBody()->AddForce(kick, ForceMode::Impulse);
}

bool CollisionResolveBehaviour::CheckPlayerAbleToCatch(const CharacterBehaviour& player, Vec3 ballPosition,
                                                       float& angle) {
    if (player.HasBall() || player.State() == CharacterStates::Sliding || player.State() == CharacterStates::Tackled ||
        !player.ShootReady()) {
        // NaN tells the caller that no angle was measured.
        angle = std::numeric_limits<float>::quiet_NaN();
        return false;
    }
    angle = Math::SignedAngle(player.Owner().Forward(), ballPosition - player.Owner().Position(), Math::Up);
    const bool held = Match().BallHasOwner();
    Logger.Debug("angle:" + Text::FromFloat(angle) + "snappingAngle:" + Text::FromFloat(player.SnappingAngle) +
                 " & ballHasOwner:" + Text::FromBool(held));
    // With a snapping angle of 60, a held ball at -45 can be caught but one at exactly 60 cannot.
    return std::abs(angle) < player.SnappingAngle || !held;
}

void CollisionResolveBehaviour::TransferBall(CharacterBehaviour* current, CharacterBehaviour* next,
                                             BallBehaviour& ball) {
    if (current)
        current->SetBallBehaviour(nullptr);
    // Clearing the last shooter also clears the ball's owner, so it comes before the next
    // character gets the ball; afterwards it would wipe out an owner set by that step.
    ball.SetLastShoot(nullptr);
    if (next)
        next->SetBallBehaviour(&ball);
    BallTransferred.Raise(current, next, ball);
}

void CollisionResolveBehaviour::OnCharacterCollided(CharacterBehaviour& char1, CharacterBehaviour& char2) {
    const auto outOfReach = [](const CharacterBehaviour& character) {
        return character.State() == CharacterStates::Tackled || character.Invulnerable();
    };
    // Pairs compare equal in either order, so a contact reported from both sides is stored once.
    const CollisionPair pair{&char1, &char2};
    if (!outOfReach(char1) && !outOfReach(char2) && std::ranges::find(_collisionPairs, pair) == _collisionPairs.end())
        _collisionPairs.push_back(pair);
}

void CollisionResolveBehaviour::OnLateUpdate() {
    // The list is emptied before the loop, so a contact reported while a pair is being resolved
    // cannot upset the iteration; Clear then drops it.
    for (const CollisionPair& pair : std::exchange(_collisionPairs, {}))
        ResolvePlayerCollision(pair);
    Clear();
}

int CollisionResolveBehaviour::TackleBias(CharacterBehaviour& first, CharacterBehaviour& second) {
    const float firstPriority = first.TacklePriority();
    const float secondPriority = second.TacklePriority();
    // Priorities 7 and 5 give 1 - 0 = 1, 5 and 7 give 0 - 1 = -1, and a tie gives 0 - 0 = 0.
    return (firstPriority > secondPriority) - (firstPriority < secondPriority);
}

void CollisionResolveBehaviour::ResolvePlayerCollision(const CollisionPair& pair) {
    const auto& [first, second] = pair;
    // Either character may have been destroyed since the contact was stored.
    if (!first || !second || !first->PhysicsBody() || !second->PhysicsBody())
        return;
    const int bias = TackleBias(*first, *second);
    const Ref<CharacterBehaviour> victim = bias > 0 ? second : first;
    // A tie fells nobody, and a victim falls once, however many opponents ran into it.
    if (bias == 0 || std::ranges::find(_receivers, victim) != _receivers.end())
        return;
    _receivers.push_back(victim);
    Tackle(bias > 0 ? *first : *second, *victim);
}

void CollisionResolveBehaviour::Tackle(CharacterBehaviour& tackler, CharacterBehaviour& victim) {
    const GameConfig& config = GameConfig::Instance();
    const Vec3 tacklerVelocity = tackler.PhysicsBody()->Velocity();
    const Vec3 victimVelocity = victim.PhysicsBody()->Velocity();
    const bool behind = Alignment(tacklerVelocity, victimVelocity) > config.BehindThreshold;
    const bool sliding = tackler.State() == CharacterStates::Sliding;

    // What counts is the difference in velocity: speeds of 6 and 4 give 2 when both run the same
    // way and 10 when they meet head-on.
    float strength = glm::distance(tacklerVelocity, victimVelocity) * config.TackleStrength;
    if (behind)
        strength *= config.BehindTackleFactor;
    if (sliding)
        strength *= config.SlideTackleFactor;
    Vec3 force = Math::Normalized(Math::Flat(Math::Normalized(tacklerVelocity))) * strength;
    if (victim.IsBot())
        force.y = config.ForceVerticalComponent;

    victim.ApplyTackleForce(force, behind);
    const bool lostBall = victim.HandleTackle(sliding);
    // A sliding tackler leaves the ball loose, while one on his feet takes it over.
    if (const Ref<BallBehaviour> ball = SceneController::Instance()->CurrentGameField()->Ball(); lostBall && ball)
        TransferBall(&victim, tackler.State() == CharacterStates::Sliding ? nullptr : &tackler, *ball);
    if (!tackler.IsBot())
        VibrationController::Vibrate(sliding ? VibrationIntensity::Normal : VibrationIntensity::Soft);
    SuccessfulTackle.Raise(tackler, sliding);
}

} // namespace Game
