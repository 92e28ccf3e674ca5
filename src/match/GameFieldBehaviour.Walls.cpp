/*
 * Handles the size of the stadium and the walls around its goals. Walls are measured from world
 * bounds, built without a parent and then attached to the stadium's root, so that they follow its
 * scale from there on. Contact events from walls and goal triggers feed `_bodiesTouchingWalls`,
 * and the shrinking coroutine reads that list every frame to decide whether it may go on. The
 * scale events tell listeners such as the goal nets when to change over.
 */
#include "match/GameFieldBehaviour.h"

#include "characters/PhysicsNames.h"
#include "data/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "framework/CoroutineController.h"
#include "match/ColliderBehaviour.h"
#include "match/MatchController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr const char* ScaleDownKey = "ScaleDownCoroutine";
constexpr float BackWallDepth = 1.0f;

/// A wall on either side of a goal's mouth and one above it, centred on `z`.
void AddBackWalls(SceneObject& walls, const Bounds& ground, const Bounds& goal, float z, float height) {
    // Takes the left and right edges in x and turns them into a centre and a width: -10 and -2
    // give a box 8 wide centred on -6.
    const auto beside = [&](float left, float right) {
        walls.Add<BoxCollider>(Vec3((left + right) / 2, height / 2, z), Vec3(right - left, height, BackWallDepth));
    };
    beside(ground.Min.x, goal.Min.x);
    beside(goal.Max.x, ground.Max.x);
    // For a height of 10 and a goal from y = 0 to 3, this is 7, and the box is centred on 6.5, so
    // it fills 3 to 10.
    const float above = height - goal.Size().y;
    walls.Add<BoxCollider>(Vec3(goal.Center().x, goal.Max.y + above / 2, z), Vec3(goal.Size().x, above, BackWallDepth));
}

} // namespace

Vec3 GameFieldBehaviour::Scale() const {
    return Owner().LocalScale();
}

void GameFieldBehaviour::SetScale(Vec3 scale) {
    Owner().SetLocalScale(scale);
}

// Needs both goal roots, so `SetUpGoals` must have run. The goals take a scale of their own on top
// of the root's.
void GameFieldBehaviour::ResetFieldScale() {
    const GameConfig& config = GameConfig::Instance();
    SetScale(Vec3(config.FieldScale.Value()));
    _homeGoalTransform->SetLocalScale(Vec3(config.GoalScale));
    _awayGoalTransform->SetLocalScale(Vec3(config.GoalScale));
    FieldScaleReseted.Raise();
}

void GameFieldBehaviour::CreateBackWalls() {
    if (_bounds) {
        _bounds->SetActive(false);
        _bounds->Destroy();
    }
    const Bounds home = GoalInside(Side::Home);
    const Bounds away = GoalInside(Side::Away);
    const float height = BallBoundaries->WorldBounds().Size().y;
    _bounds = &Scene::Build("GlobalBounds", nullptr, [&](SceneObject& walls) {
        // The home goal is at low z, so its `Max.z` faces the pitch. Setting the centre back by
        // half the depth makes the wall's front flush with it: for -20 the wall fills -21 to -20.
        // The away end is the reverse.
        AddBackWalls(walls, Ground->WorldBounds(), home, home.Max.z - BackWallDepth / 2, height);
        AddBackWalls(walls, Ground->WorldBounds(), away, away.Min.z + BackWallDepth / 2, height);
        for (Collider* wall : walls.GetAllInChildren<Collider>())
            wall->SetMaterial(BallBoundaries->Material());
        WatchContacts(walls);
    });
    _bounds->SetParent(&Owner(), Keep::World);
}

void GameFieldBehaviour::CloseGoalMouths() {
    if (_mouthBars)
        _mouthBars->Destroy();
    const Bounds home = GoalInside(Side::Home);
    const Bounds away = GoalInside(Side::Away);
    const float height = BallBoundaries->WorldBounds().Size().y;
    // On the pitch side of the goal lines, so that a runner stops in front of a goal, not in its mouth.
    _mouthBars = &Scene::Build("GoalMouthBars", nullptr, [&](SceneObject& bars) {
        for (const auto& [goal, z] :
             {std::pair(home, home.Max.z + BackWallDepth / 2), std::pair(away, away.Min.z - BackWallDepth / 2)}) {
            bars.Add<BoxCollider>(Vec3(goal.Center().x, height / 2, z), Vec3(goal.Size().x, height, BackWallDepth))
                .SetMaterial(BallBoundaries->Material());
        }
        // The bars get the walls' layer but no contact relay, so leaning on one does not pause the
        // shrinking.
        bars.SetLayer(Layers::Named(LayerNames::BallBoundaries));
    });
    _mouthBars->SetParent(&Owner(), Keep::World);
}

// Chooses by the root that `SetUpGoals` last stored, not by the settings, so the bounds belong to
// the goal that is standing even if the settings have changed since.
Bounds GameFieldBehaviour::GoalInside(Side side) const {
    const bool home = side == Side::Home;
    const Ref<Collider>& plain = home ? HomeGoal : AwayGoal;
    const Ref<Collider>& cloth = home ? HomeClothGoal : AwayClothGoal;
    const Ref<SceneObject>& root = home ? _homeGoalTransform : _awayGoalTransform;
    return (root == plain->Owner().Parent() ? plain : cloth)->WorldBounds();
}

void GameFieldBehaviour::WatchContacts(SceneObject& walls) {
    walls.SetLayer(Layers::Named(LayerNames::BallBoundaries));
    auto& relay = walls.Add<ColliderBehaviour>();
    relay.Mask = Layers::Mask({LayerNames::Player, LayerNames::Ball, LayerNames::Ragdoll});
    relay.ColliderEnter.Subscribe(this, [this](const Collision& contact) { SetTouching(contact.OtherBody, true); });
    relay.ColliderExit.Subscribe(this, [this](const Collision& contact) { SetTouching(contact.OtherBody, false); });
}

// Erasing first keeps a body in the list at most once, so repeated enter events need only one
// exit. A null body is never added.
void GameFieldBehaviour::SetTouching(Rigidbody* body, bool touching) {
    std::erase(_bodiesTouchingWalls, body);
    if (touching && body)
        _bodiesTouchingWalls.emplace_back(body);
}

void GameFieldBehaviour::StartScalingDown() {
    const GameConfig& config = GameConfig::Instance();
    // The shrinking is spread over the extra time. The target is a fraction of the configured
    // scale: a `FieldScale` of 2 and a `FieldDownScale` of 0.75 give 1.5.
    const auto duration = static_cast<float>(MatchController::GetExtraTime());
    CoroutineController::StartCoroutine(ScaleDownCoroutine(duration, config.FieldScale * config.FieldDownScale),
                                        ScaleDownKey);
}

// A stopped coroutine does not reach its own `ScaleStopped`, so the result lets the caller decide
// whether to raise it.
bool GameFieldBehaviour::StopScalingDown() {
    const bool running = CoroutineController::IsCoroutineRunning(ScaleDownKey);
    if (running)
        CoroutineController::StopCoroutine(ScaleDownKey);
    return running;
}

// Time counts only on frames when nothing touches, so a pause delays the end instead of causing a
// jump afterwards. From 1 to 0.8 over 60 seconds, the scale is 0.9 after 30 unpaused seconds. With
// a duration of 0 the loop is skipped, which also avoids the division, and both events are still
// raised.
Routine GameFieldBehaviour::ScaleDownCoroutine(float duration, float targetScale) {
    const Vec3 startScale = Scale();
    ScaleStarted.Raise();
    for (float elapsed = 0; elapsed < duration;) {
        // A wall that moved on would push through whatever leans on it.
        std::erase(_bodiesTouchingWalls, nullptr);
        // Entries are added non-null, so an empty one is a body that has gone since. It would
        // otherwise keep the list from ever becoming empty.
        if (_bodiesTouchingWalls.empty()) {
            SetScale(Math::Lerp(startScale, Vec3(targetScale), elapsed / duration));
            elapsed += Time::DeltaTime();
        }
        co_await NextFrame();
    }
    ScaleStopped.Raise();
}

} // namespace Game
