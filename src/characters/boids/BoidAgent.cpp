/*
 * Steers one character as a member of its brain's flock. The constructor joins the brain, builds
 * the bot's stats and puts hooks into the character's actions, so that match start, tackles,
 * slides and disposal come through here. Tick refreshes a snapshot of the situation at the
 * reaction rate and, on the boid's own turn, adds the chosen rule set's velocity to four weighted
 * flocking rules to get a target direction. HandOver or DisposeBoid ends the membership.
 */
#include "characters/boids/BoidAgent.h"

#include "characters/AnimationBehaviour.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterUpgrades.h"
#include "characters/RagdollHelper.h"
#include "characters/boids/AIBrain.h"
#include "characters/boids/BoidBehaviourConfig.h"
#include "engine/physics/Collider.h"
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

namespace {

// Both thresholds must be exceeded: a charge of 0.8 is ready to pass but not to shoot.
constexpr float PassReadyCharge = 0.7f;
constexpr float ShootReadyCharge = 0.99f;
constexpr float AlignmentDivisor = 8.0f;
constexpr float TackleAngleFactor = 2.5f; ///< Of the maximum rotation speed, within which the ball counts as ahead.

bool IsRunningState(CharacterStates state) {
    return state == CharacterStates::Running || state == CharacterStates::Dribbling;
}

// An unset zone contains nothing.
bool Inside(const Ref<Collider>& zone, Vec3 position) {
    return zone && zone->WorldBounds().Contains(position);
}

} // namespace

BoidAgent::BoidAgent(MatchController& matchController, AIBrain& brain, CharacterBehaviour& character,
                     BotBehaviourConfig& config)
    : _matchController(matchController), _character(&character), _brain(&brain) {
    _boidId = brain.AddBoid(*this);
    _inBrain = true;
    // The character's position at this moment decides the role, and the role is not looked up
    // again later. GetPosition reads _character, which the initializer list has already set.
    _config = brain.GetClosestPoint(*this).second;

    // Written into the caller's config, and before the upgradable stats are created from it, so
    // that the set bonuses are part of them.
    config.BotStats.SetBonuses = character.Team().EquippedSet.SetBonuses;
    // Captures the side by value, so the handler keeps no hold on the character.
    const auto botUpgradeHandler = [side = character.Side()](const CharacterStats& stats,
                                                             const GameUpgrades& upgrades) {
        return CharacterUpgrades::Apply(stats, upgrades, CharacterUpgrades::BotFactor(side));
    };
    _upgradable =
        UpgradeController::CreateUpgradableStats(config.BotStats, character.Team().TeamUpgrades, botUpgradeHandler);
    character.SetCharacterParameters(*_upgradable);
    character.InvalidateConfiguration();
    character.Actions = MakeActions();

    if (const Ref<AnimationBehaviour> animation = character.Animation())
        animation->GetUpDone.Subscribe(this, &BoidAgent::OnGetUpDone);
    if (character.MatchStarted())
        PrepareToPlay();
}

// Does not leave the brain, whose list holds a plain pointer to this boid; HandOver or DisposeBoid
// has to run first.
BoidAgent::~BoidAgent() = default;

// Starts from the character's default actions and replaces only those a bot handles differently.
// The replacements call the character's Default methods directly, because going through Actions
// would lead back here.
CharacterActions BoidAgent::MakeActions() {
    CharacterActions actions(*_character);
    actions.StartMatch = Hook(this, &BoidAgent::StartMatch);
    actions.MatchEnded = Hook(this, &BoidAgent::OnMatchEnded);
    actions.HandleTackle = Hook(this, &BoidAgent::HandleTackle);
    actions.RecoverFromTackle = Hook(this, &BoidAgent::RecoverFromTackle);
    actions.SlideTackle = Hook(this, &BoidAgent::SlideTackle);
    actions.Dispose = Hook(this, &BoidAgent::Dispose);
    return actions;
}

void BoidAgent::PrepareToPlay() {
    _character->IsInSlideTackle = false;
    _character->StopSlideFlagCoroutine();
}

Vec3 BoidAgent::GetVelocity() const {
    return _character->PhysicsBody()->Velocity();
}

Vec3 BoidAgent::GetPosition() const {
    return _character->Owner().Position();
}

CharacterBehaviour& BoidAgent::GetCharacter() const {
    return *_character;
}

// Clears the flags at once, since Think may not refresh them until the reaction time is over and
// the rules would still see a charged shot.
void BoidAgent::TakeShot() {
    _character->Shoot();
    _boidContext.PassReady = false;
    _boidContext.ShootReady = false;
}

void BoidAgent::Tick(float deltaTime) {
    if (!_matchStarted || !_character || !_brain)
        return;
    _timeToResponse -= deltaTime;
    // Between two thoughts the rules work with the old snapshot, which gives the bot its delay in
    // reacting.
    if (_timeToResponse <= 0.0f) {
        Think();
        _timeToResponse = _brain->Parameters().ReactionTime;
    }

    const CharacterStates state = _character->State();
    const int frame = _frames++;
    const int count = _brain->GetBoidCount();
    // Boids take turns by frame: with five of them, the one with id 2 steers on its frames 2, 7
    // and 12, as 7 % 5 = 2. The frame count goes on even when the character cannot steer.
    if (count == 0 || frame % count != _boidId)
        return;
    // A character that is sliding, tackled or otherwise busy is left alone.
    if (state != CharacterStates::Idle && !IsRunningState(state))
        return;

    Vec3 velocity = GetVelocity();
    // Without a config, all four rules count in full and no extra velocity is added.
    float w1 = 1, w2 = 1, w3 = 1, w4 = 1;
    if (_config) {
        const RuleSetResult rules = ChooseRuleSet();
        velocity += rules.Velocity;
        w1 = rules.Rule1Factor;
        w2 = rules.Rule2Factor;
        w3 = rules.Rule3Factor;
        w4 = rules.Rule4Factor;
    }
    const Vec3 total = velocity + w1 * Cohesion() + w2 * Separation() + w3 * Alignment() + w4 * StayInBounds(deltaTime);

    if (glm::length(total) > 0.0f) {
        // The behaviour may have slid or shot, and the shot may have been tackled.
        const CharacterStates now = _character->State();
        if (now == CharacterStates::Sliding || now == CharacterStates::Tackled)
            return;
        // Compares the state from before the rules ran, so an idle character starts running here,
        // without boost.
        if (!IsRunningState(state)) {
            _character->SetBoostLevel(0);
            _character->StartRunning();
        }
        // The sum of the rules can be far longer than the character can run, so its length is cut
        // to the top speed and its direction kept.
        _character->SetTargetDirection(Math::ClampLength(total, _character->TopSpeed()));
    } else if (IsRunningState(state)) {
        _character->StopRunning();
    }
}

// Takes the snapshot that ChooseRuleSet reads.
void BoidAgent::Think() {
    const float charge = _character->Charge();
    _boidContext.PassReady = charge > PassReadyCharge;
    _boidContext.ShootReady = charge > ShootReadyCharge;

    const Ref<BallBehaviour> ball = _matchController.Ball();
    // A missing ball and a ball without an owner look the same from here on: all three possession
    // flags become false.
    const Ref<CharacterBehaviour> owner = ball ? ball->BallOwner : nullptr;
    _boidContext.HasBall = owner && owner == _character;
    _boidContext.TeamHasBall = owner && owner->Side() == _character->Side();
    _boidContext.OpponentHasBall = owner && !_boidContext.TeamHasBall;

    const Vec3 position = GetPosition();
    // Without a field, the zone flags keep their former values.
    if (const Ref<GameFieldBehaviour> field = _matchController.GameField) {
        const bool home = _character->Side() == Side::Home;
        _boidContext.InsideOpponentBox = Inside(home ? field->AwayBox : field->HomeBox, position);
        _boidContext.InsideOpponentSide = Inside(home ? field->AwaySide : field->HomeSide, position);
        _boidContext.InsideFriendlySide = Inside(home ? field->HomeSide : field->AwaySide, position);
    }

    // Cleared first, so that a missing ball is not taken for a near one.
    _boidContext.BallInMarkingRange = false;
    _boidContext.BallInCriticalRange = false;
    if (ball) {
        const Vec3 toBall = ball->Owner().Position() - position;
        const float distance = glm::length(toBall);
        // Ahead means within an angle of the running direction, to either side. A MaxRotationSpeed
        // of 30 allows an angle of up to 75.
        const bool ahead = std::abs(Math::SignedAngle(toBall, GetVelocity(), Math::Up)) <
                           TackleAngleFactor * _character->Stats().MaxRotationSpeed;
        const BoidParameters& parameters = _brain->Parameters();
        _boidContext.BallInMarkingRange = distance < parameters.MarkingDistance && ahead;
        _boidContext.BallInCriticalRange = distance < parameters.CriticTackleDistance && ahead;
    }
}

// The first matching case wins, so the order matters: celebration comes before play, having the
// ball before the team having it, and the box before the half of the field.
RuleSetResult BoidAgent::ChooseRuleSet() {
    AIBrain& brain = *_brain;
    const BoidBehaviourConfig& config = *_config;
    const BoidContext& c = _boidContext;
    if (brain.GetScorerChar() || brain.MatchDraw())
        return config.CalculateCelebration(brain, *this);
    if (c.HasBall) {
        if (c.InsideOpponentBox)
            return config.CalculateForAttackerInBox(brain, *this);
        if (c.InsideOpponentSide)
            return config.CalculateForAttackerOnOpponentSide(brain, *this);
        if (c.InsideFriendlySide)
            return config.CalculateForAttackerOnFriendlySide(brain, *this);
        // Reached when the carrier is in none of the three zones.
        return config.CalculateForNoOneHasTheBall(brain, *this);
    }
    if (c.TeamHasBall) {
        if (c.InsideOpponentBox)
            return config.CalculateForSupporterInBox(brain, *this);
        if (c.InsideOpponentSide)
            return config.CalculateForSupporterOnOpponentSide(brain, *this);
        if (c.InsideFriendlySide)
            return config.CalculateForSupporterOnFriendlySide(brain, *this);
        return config.CalculateForNoOneHasTheBall(brain, *this);
    }
    if (c.OpponentHasBall) {
        // Tested before the marking range because a ball can be in both, and the nearer case needs
        // its own rules.
        if (c.BallInCriticalRange)
            return config.CalculateForDefenderInTackleRange(brain, *this);
        if (c.BallInMarkingRange)
            return config.CalculateForDefenderInDistantTackleRange(brain, *this);
        return config.CalculateForDefender(brain, *this);
    }
    if (c.BallInCriticalRange)
        return config.CalculateForNeutralBallInCriticalRange(brain, *this);
    return config.CalculateForNoOneHasTheBall(brain, *this);
}

// Pulls towards the average position of the others, measured in desired distances. With this boid
// at x = 0, others at 4 and 8 and a desired distance of 3, the average is 6 and the pull 2.
Vec3 BoidAgent::Cohesion() const {
    const float desired = _brain->Parameters().DesiredDistance;
    const auto& boids = _brain->GetBoids();
    // No spacing to keep means no pull either, rather than a division by nothing.
    if (boids.size() < 2 || desired <= 0.0f)
        return {};
    Vec3 sum{};
    for (const IBoid* other : boids) {
        if (other != this)
            sum += other->GetPosition();
    }
    // Divides by one less than the list's size because this boid is in the list but not in the
    // sum; the check above keeps the divisor at 1 or more.
    return (sum / static_cast<float>(boids.size() - 1) - GetPosition()) / desired;
}

// Adds up the offsets away from all boids nearer than the desired distance. Neighbours at equal
// distances on opposite sides cancel out.
Vec3 BoidAgent::Separation() const {
    const float desired = _brain->Parameters().DesiredDistance;
    const Vec3 position = GetPosition();
    Vec3 away{};
    for (const IBoid* other : _brain->GetBoids()) {
        if (other != this && glm::distance(other->GetPosition(), position) < desired)
            away -= other->GetPosition() - position;
    }
    return away;
}

// Gives an eighth of the difference to the others' average velocity: if they run 4 faster in some
// direction, the result is 0.5 that way.
Vec3 BoidAgent::Alignment() const {
    const auto& boids = _brain->GetBoids();
    if (boids.size() < 2)
        return {};
    Vec3 sum{};
    for (const IBoid* other : boids) {
        if (other != this)
            sum += other->GetVelocity();
    }
    return (sum / static_cast<float>(boids.size() - 1) - GetVelocity()) / AlignmentDivisor;
}

Vec3 BoidAgent::StayInBounds(float deltaTime) const {
    if (_brain->InsideBounds(*this))
        return {};
    const Vec3 position = GetPosition();
    const Vec3 velocity = GetVelocity();
    // Aims at the point of the volume nearest to where the boid will be after this step, rather
    // than to where it is now.
    const Vec3 nearest = _brain->GetBoundingVolume().ClosestPoint(position + velocity * deltaTime);
    // The length is twice the present speed, so at speed 3 the pull is 6 and outweighs the boid's
    // own velocity. A standing boid gets no pull.
    return Math::Normalized(nearest - position) * 2.0f * glm::length(velocity);
}

void BoidAgent::StartMatch() {
    _character->DefaultStartMatch();
    PrepareToPlay();
    // Tick does nothing until this is set.
    _matchStarted = true;
}

void BoidAgent::OnMatchEnded(const MatchStatistics& statistics) {
    const Side winner = statistics.Winner();
    _character->Happy = winner == _character->Side();
    // A winner of Side::None matches neither team, so the boid is sad then too.
    _character->Sad = winner != _character->Side();
    if (const Ref<AnimationBehaviour> animation = _character->Animation()) {
        animation->Sad(_character->Sad);
        animation->Happy(_character->Happy);
    }
}

bool BoidAgent::HandleTackle(bool sliding) {
    // Takes the character's main body out of the simulation while it is down; RecoverFromTackle
    // gives it back.
    _character->PhysicsBody()->SetKinematic(true);
    _character->ActualAcceleration = 0.0f;
    return _character->DefaultTackleHandler(sliding);
}

void BoidAgent::RecoverFromTackle() {
    _character->DefaultRecoveredFromTackleInternalHandler();
    // Switching the ragdoll off only starts its blend into the get-up, which goes on after this
    // method has returned.
    if (const Ref<AnimationBehaviour> animation = _character->Animation())
        animation->Ragdoll->SetRagdollEnabled(false);
    _character->PhysicsBody()->SetKinematic(false);
}

void BoidAgent::SlideTackle() {
    // The slide reports its end through the hook, with a flag that tells whether it was aborted.
    _slide.Start(*_character, InstanceId(), Hook(this, &BoidAgent::OnSlideEnded));
}

void BoidAgent::OnSlideEnded(bool aborted) {
    BotSlide::End(*_character, aborted);
}

void BoidAgent::OnGetUpDone() {
    _character->DefaultRecoveredFromTackleInternalHandler();
    // The animation can finish when the character is no longer tackled. Then its state is left
    // alone and no recovery is announced.
    if (_character->State() != CharacterStates::Tackled)
        return;
    _character->SetState(CharacterStates::Idle);
    _character->FireRecoveredFromTackleEvent();
}

void BoidAgent::Dispose() {
    if (!_character)
        return;
    // Comes before the default handler, while the character's animation can still be asked for.
    StopListening();
    _character->DefaultDisposeHandler();
}

void BoidAgent::StopListening() {
    if (GameController::Terminating())
        return;
    if (const Ref<AnimationBehaviour> animation = _character->Animation())
        animation->GetUpDone.Unsubscribe(this, &BoidAgent::OnGetUpDone);
}

void BoidAgent::LeaveBrain() {
    // The exchange makes sure that the boid is removed once, though both HandOver and DisposeBoid
    // come through here.
    if (std::exchange(_inBrain, false) && _brain)
        _brain->RemoveBoid(*this);
}

// Gives up the character without disposing it. Its actions still hook into this boid until someone
// replaces them.
void BoidAgent::HandOver() {
    LeaveBrain();
    if (_character)
        StopListening();
}

void BoidAgent::DisposeBoid() {
    LeaveBrain();
    Dispose();
    // Puts the default actions back last, so that none of the character's hooks lead to this boid
    // any more.
    if (_character)
        _character->Actions = CharacterActions(*_character);
}

} // namespace Game
