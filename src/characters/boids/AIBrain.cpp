/*
 * Holds what the boids of one team share: formation, tuning, the list of boids and a context of
 * ball, goals, players and match. InitializeBrain fills the context and subscribes to match
 * events, which keep the ball carrier, the scorer and the draw flag current; OnUpdate renews the
 * boid nearest to the ball during play. Boids register themselves and are held by plain pointers,
 * so each must be removed before it dies. Dispose ends the subscriptions and may be called
 * repeatedly.
 */
#include "characters/boids/AIBrain.h"

#include "characters/CharacterBehaviour.h"
#include "characters/boids/IBoid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/MatchController.h"

#include <algorithm>
#include <limits>

namespace Game {

using namespace Engine;

void AIBrain::InitializeBrain(MatchController& matchController, const TeamPreset& preset,
                              std::shared_ptr<const BoidParameters> parameters,
                              const std::vector<Ref<CharacterBehaviour>>& homePlayers,
                              const std::vector<Ref<CharacterBehaviour>>& awayPlayers) {
    // Has to come before the context is cleared, since unsubscribing needs the old match. It also
    // makes a second initialization subscribe only once; the registered boids and the formation
    // are kept.
    Dispose();
    _parameters = std::move(parameters);
    _preset = preset;
    _context = {};
    _context.Match = &matchController;
    _context.HomePlayers = homePlayers;
    _context.AwayPlayers = awayPlayers;
    // Without a field the ball stays unset, and OnUpdate then does nothing.
    if (const Ref<GameFieldBehaviour> field = matchController.GameField) {
        _context.Ball = field->Ball();
        _context.HomeGoalTransform = field->GetHomeGoalTransform();
        _context.AwayGoalTransform = field->GetAwayGoalTransform();
    }
    _scorerChar = nullptr;
    _scoreSide = Side::None;
    matchController.BallKeeperChanged.Subscribe(this, &AIBrain::OnBallKeeperChanged);
    MatchController::GoalScored.Subscribe(this, &AIBrain::OnGoalScored);
    MatchController::MatchStarted.Subscribe(this, &AIBrain::OnMatchStarted);
    MatchController::MatchEnded.Subscribe(this, &AIBrain::OnMatchEnded);
    MatchController::TimeUp.Subscribe(this, &AIBrain::OnTimeUp);
    _initialized = true;
    _matchDraw = false;
}

void AIBrain::Dispose() {
    if (!_initialized)
        return;
    _initialized = false;
    _matchInProgress = false;
    _scorerChar = nullptr;
    // Must run while the context still names the match, or the keeper subscription would be left
    // behind.
    Unsubscribe();
    _context.Match = nullptr;
    _context.ClosestBoidToBall = nullptr;
}

// Runs at the end of the match and again in Dispose, so the handlers may already be gone.
void AIBrain::Unsubscribe() {
    if (_context.Match)
        _context.Match->BallKeeperChanged.Unsubscribe(this, &AIBrain::OnBallKeeperChanged);
    MatchController::GoalScored.Unsubscribe(this, &AIBrain::OnGoalScored);
    MatchController::MatchStarted.Unsubscribe(this, &AIBrain::OnMatchStarted);
    MatchController::MatchEnded.Unsubscribe(this, &AIBrain::OnMatchEnded);
    MatchController::TimeUp.Unsubscribe(this, &AIBrain::OnTimeUp);
}

void AIBrain::SetPositions(const Positions& positions) {
    _positions = positions;
    // The lists serve the distance search, while the named points kept in _positions tell
    // GetClosestPoint which role the found point has.
    _offensivePositions = {positions.LeftAttack, positions.RightAttack};
    _defensivePositions = {positions.LeftDefense, positions.CenterDefense, positions.RightDefense};
}

// The id is the index at joining, so the third boid gets 2. Ids are not renumbered when another
// boid leaves.
int AIBrain::AddBoid(IBoid& boid) {
    _boids.push_back(&boid);
    return static_cast<int>(_boids.size()) - 1;
}

void AIBrain::RemoveBoid(IBoid& boid) {
    std::erase(_boids, &boid);
    // The context is handed out to the boids, so it must not keep pointing at one that has left.
    if (_context.ClosestBoidToBall == &boid)
        _context.ClosestBoidToBall = nullptr;
}

Bounds AIBrain::GetBoundingVolume() const {
    return BoundingBox ? BoundingBox->WorldBounds() : Bounds{};
}

bool AIBrain::InsideBounds(const IBoid& boid) const {
    return GetBoundingVolume().Contains(boid.GetPosition());
}

// The returned config points into _preset: it stays valid as long as the brain lives, and a new
// InitializeBrain changes its contents in place.
std::pair<Ref<SceneObject>, const BoidBehaviourConfig*> AIBrain::GetClosestPoint(const IBoid& boid) const {
    const Vec3 position = boid.GetPosition();
    Ref<SceneObject> closest;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const auto* points : {&_defensivePositions, &_offensivePositions}) {
        for (const Ref<SceneObject>& point : *points) {
            if (!point)
                continue;
            const float distance = glm::distance(point->Position(), position);
            if (distance < closestDistance) {
                closest = point;
                closestDistance = distance;
            }
        }
    }
    // Serves the right defence point, which has no branch below, and also a formation with no
    // points set.
    const BoidBehaviourConfig* config = &_preset.RightDefenderConfig;
    if (!closest)
        return {closest, config}; // an unset formation point would match no point at all
    if (closest == _positions.LeftAttack)
        config = &_preset.LeftAttackerConfig;
    else if (closest == _positions.RightAttack)
        config = &_preset.RightAttackerConfig;
    else if (closest == _positions.LeftDefense)
        config = &_preset.LeftDefenderConfig;
    else if (closest == _positions.CenterDefense)
        config = &_preset.CenterDefenderConfig;
    return {closest, config};
}

Ref<CharacterBehaviour> AIBrain::GetClosestPlayerToBaller() const {
    const Ref<CharacterBehaviour> baller = _context.Baller;
    if (!baller)
        return nullptr;
    // A baller who is not among the home players is taken to be on the away team.
    const auto& team = std::ranges::find(_context.HomePlayers, baller) != _context.HomePlayers.end()
                           ? _context.HomePlayers
                           : _context.AwayPlayers;
    Ref<CharacterBehaviour> closest;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<CharacterBehaviour>& character : team) {
        // The baller would otherwise be his own nearest player at distance 0. If he has no
        // teammates, the result is none.
        if (!character || character == baller)
            continue;
        const float distance = glm::distance(character->Owner().Position(), baller->Owner().Position());
        if (distance < closestDistance) {
            closest = character;
            closestDistance = distance;
        }
    }
    return closest;
}

void AIBrain::OnUpdate() {
    if (!_matchInProgress || _boids.empty() || !_context.Ball)
        return;
    const Vec3 ball = _context.Ball->Owner().Position();
    IBoid* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (IBoid* boid : _boids) {
        const float distance = glm::distance(boid->GetPosition(), ball);
        // The strict comparison lets the boid that joined earlier win a tie.
        if (distance < closestDistance) {
            closest = boid;
            closestDistance = distance;
        }
    }
    _context.ClosestBoidToBall = closest;
}

void AIBrain::OnBallKeeperChanged(CharacterBehaviour* keeper, BallBehaviour*) {
    // A null keeper is stored as well, which is how the context learns that the ball is loose.
    _context.Baller = keeper;
}

// The scorer stays set until the brain is disposed or initialized again; a match start does not
// clear it. While it is set, the boids follow the celebration rules.
void AIBrain::OnGoalScored(GoalReason, CharacterBehaviour* scorer, Side side) {
    _scorerChar = scorer;
    _scoreSide = side;
}

void AIBrain::OnMatchStarted() {
    _matchInProgress = true;
    _matchDraw = false;
}

void AIBrain::OnMatchEnded(const MatchStatistics&) {
    _matchInProgress = false;
    // The brain stays initialized but hears no further events, so another match needs
    // InitializeBrain first.
    Unsubscribe();
}

void AIBrain::OnTimeUp() {
    // Time up is handled once per initialization.
    MatchController::TimeUp.Unsubscribe(this, &AIBrain::OnTimeUp);
    if (!_context.Match)
        return;
    // Replaces the side of the last goal with the winner of the match. Side::None as winner means
    // a draw, which also sends the boids to the celebration rules.
    _scoreSide = _context.Match->MatchStatistics().Winner();
    _matchDraw = _scoreSide == Side::None;
}

} // namespace Game
