/*
 * Keeps a bot open for a pass from the human. It overrides OnStateUpdated itself, so it works on
 * every frame and not just on acting frames, and counts its timer with the plain delta time. Each
 * plan fixes a target point and a heading, and the frames in between follow that heading and turn
 * it at walls. The catching angle is widened for the length of the state and handed back on exit.
 */
#include "characters/botai/states/CallForPass.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PhysicsNames.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "match/GameFieldBehaviour.h"

namespace Game::BotStates {

using namespace Engine;

namespace {

constexpr float PlanSeconds = 0.5f;
constexpr float AnyAngle = 360.0f;
constexpr float ArrivalDistance = 1.0f;
constexpr float WallLookAhead = 5.0f;
constexpr float LaneRadius = 2.0f;
// The order matters, as the first free lane wins: straight ahead, then ever wider, alternating
// between the two sides.
constexpr std::array LaneYaws{0.0f, 9.0f, -9.0f, 18.0f, -18.0f, 27.0f, -27.0f, 36.0f, -36.0f};

} // namespace

void CallForPass::OnStateEntered() {
    Agent().ToggleCallForPass(true);
    // A spent timer makes the first update plan at once, before the target point is used.
    _timer = 0.0f;
    // The bot's own angle has to be read before the next line replaces it.
    _snappingAngle = Agent().BallCatchingAbility();
    Agent().SetBallCatchingAbility(AnyAngle);
}

void CallForPass::OnStateExited() {
    Agent().ToggleCallForPass(false);
    // When the human has taken the character over, it has the human's angle by now.
    if (Agent().GetCharacter().IsBot())
        Agent().SetBallCatchingAbility(_snappingAngle);
}

void CallForPass::OnStateUpdated() {
    const bool moving = Agent().GetState() == CharacterStates::Running;
    _timer -= Time::DeltaTime();
    if (_timer <= 0.0f)
        Plan();

    if (DistanceTo(_targetPos) < ArrivalDistance) {
        // The timer keeps running while the bot waits here, so a later plan can set it off again.
        if (moving)
            Agent().StopMovement();
        return;
    }
    if (!moving)
        Agent().StartMovement();
    const LayerMask walls = Layers::Mask({LayerNames::BallBoundaries, LayerNames::Home, LayerNames::Away});
    // The mirrored heading is kept until the next plan: running along (1, 0, 0) into a wall with
    // normal (-1, 0, 0) turns the bot to (-1, 0, 0).
    if (const auto wall = Physics::Raycast(Position() + Math::Up * CastHeight, _targetDir, WallLookAhead, walls))
        _targetDir = glm::reflect(_targetDir, wall->Normal);
    Agent().MoveTowards(_targetDir);
}

void CallForPass::Plan() {
    // With no free lane the bot goes to its closest opponent, and with no opponent either it keeps
    // the previous point.
    if (const std::optional<Vec3> laneEnd = RaycastSweep())
        _targetPos = *laneEnd;
    else if (const SceneObject* opponent = Agent().GetClosestOpponent())
        _targetPos = opponent->Position();
    _targetDir = DirectionTo(_targetPos);
    _timer = PlanSeconds;
}

std::optional<Vec3> CallForPass::RaycastSweep() const {
    const Vec3 human = Human().Owner().Position();
    const Vec3 origin = human + Math::Forward;
    // The lanes are as long as the human's shot, so each candidate lies at the edge of the human's
    // range.
    const Vec3 ahead = -Context().Field()->HomeDirection() * Human().ShootDistance();
    for (const float yaw : LaneYaws) {
        const Vec3 candidate = human + Math::AngleAxis(yaw, Math::Up) * ahead;
        const auto hit = Physics::SphereCast(origin, LaneRadius, candidate - origin, glm::distance(candidate, origin),
                                             Layers::Mask({LayerNames::Player}));
        // A lane whose reported hit is this bot counts as free, or the bot would block the lane it
        // already stands in.
        if (!hit || &hit->Target->Owner() == &Agent().GetTransform())
            return candidate;
    }
    return std::nullopt;
}

} // namespace Game::BotStates
