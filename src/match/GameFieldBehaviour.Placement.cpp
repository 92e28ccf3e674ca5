/*
 * Puts both teams on the pitch for a kick-off. The away side has no formation of its own: its
 * points are made from the home formation by point reflection, and both sides are then walked
 * place by place with the same roles. `_firstPlacements` ties the calls together: a character with
 * a record goes back to that point and role, whatever the new formation offers. `_awaySpawnPoints`
 * keeps hold of the generated objects so that a later call can destroy those without a record.
 */
#include "match/GameFieldBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "characters/boids/AIBrain.h"
#include "data/GameConfig.h"
#include "engine/scene/SceneObject.h"
#include "framework/CollectionUtility.h"
#include "match/GameController.h"

#include <algorithm>

namespace Game {
using namespace Engine;

namespace {

// Treats the two lists as one, forwards first: with 2 forwards, place 1 is the second forward and
// place 3 is defence point 1. A place beyond both lists throws from `at`.
SceneObject& PointOf(const PositionSets& formation, std::size_t place) {
    const std::size_t forwards = formation.HomeSpawnPointsForward.size();
    return place < forwards ? *formation.HomeSpawnPointsForward[place]
                            : *formation.HomeSpawnPointsDefense.at(place - forwards);
}

} // namespace

void GameFieldBehaviour::PlaceAndActivatePlayers() {
    PositionSets& home = Formations.at(GameConfig::Instance().UseAsymmetricPositionSet ? 1 : 0);
    const PositionSets away = CreateAwaySpawnPoints(home);
    if (HomeBoidsBrain)
        HomeBoidsBrain->SetPositions(home.Lineup);
    if (AwayBoidsBrain)
        AwayBoidsBrain->SetPositions(away.Lineup);
    // `home` is a reference into `Formations`, so the new order outlasts this call. The away
    // points were mirrored before the shuffle and keep the earlier order.
    if (!GameController::BoidsEnabled())
        CollectionUtility::Shuffle(home.HomeSpawnPointsForward);

    // Each side looks at the other's goal, so the home characters get the reverse of this
    // direction.
    const Vec3 homeward = HomeDirection();
    for (int place = 0; place < _teamSize; ++place) {
        const RoleType role =
            place < std::ssize(home.HomeSpawnPointsForward) ? RoleType::OffensivePlayer : RoleType::DefensivePlayer;
        if (const Ref<CharacterBehaviour> character = _players[Team2GlobalIndex(place, Side::Home)])
            ResetRoleAndPosition(*character, -homeward, PointOf(home, place), role);
        if (const Ref<CharacterBehaviour> character = _players[Team2GlobalIndex(place, Side::Away)])
            ResetRoleAndPosition(*character, homeward, PointOf(away, place), role);
    }
}

void GameFieldBehaviour::ResetRoleAndPosition(CharacterBehaviour& character, Vec3 look, SceneObject& point,
                                              RoleType role) {
    // The record is copied, not referenced, because `SetRoleAndPosition` below erases and re-adds
    // it while its values are still in use.
    const auto first = std::ranges::find(_firstPlacements, Ref(&character), &Placement::Character);
    const Placement placement = first != _firstPlacements.end() ? *first : Placement{&character, &point, role};
    character.ResetToPosition(placement.Point->Position(), look);
    SetRoleAndPosition(character, *placement.Point, placement.Role);
}

// Keeps one record per character by replacing the old one, so a direct call changes where later
// resets send the character.
void GameFieldBehaviour::SetRoleAndPosition(CharacterBehaviour& character, SceneObject& point, RoleType role) {
    std::erase_if(_firstPlacements, [&](const Placement& placement) { return placement.Character == &character; });
    _firstPlacements.push_back({&character, &point, role});
    character.SetInitialPosition(point);
    character.AssignRole(role);
}

PositionSets GameFieldBehaviour::CreateAwaySpawnPoints(const PositionSets& home) {
    // The points that characters return to stay for the rest of the match.
    std::erase_if(_awaySpawnPoints, [this](const Ref<SceneObject>& point) {
        const bool unused = std::ranges::find(_firstPlacements, point, &Placement::Point) == _firstPlacements.end();
        if (unused)
            point->Destroy();
        return unused;
    });

    PositionSets away{Mirror(home.HomeSpawnPointsForward, "awaySpawnForward"),
                      Mirror(home.HomeSpawnPointsDefense, "awaySpawnDefense")};
    // Finds a home point's place by identity and returns the away point at the same place. A
    // lineup point that is in neither list gives null.
    const auto opposite = [&](const Ref<SceneObject>& homePoint) -> Ref<SceneObject> {
        for (std::size_t place = 0; place < home.HomeSpawnPointsForward.size() + home.HomeSpawnPointsDefense.size();
             ++place) {
            if (homePoint == &PointOf(home, place))
                return &PointOf(away, place);
        }
        return nullptr;
    };
    // Left and right change places because the reflection also turns x around. Home's right
    // attacker at x = 3 yields an away point at x = -3 when the middle is at 0.
    away.Lineup = {.LeftAttack = opposite(home.Lineup.RightAttack),
                   .RightAttack = opposite(home.Lineup.LeftAttack),
                   .LeftDefense = opposite(home.Lineup.RightDefense),
                   .CenterDefense = opposite(home.Lineup.CenterDefense),
                   .RightDefense = opposite(home.Lineup.LeftDefense)};
    return away;
}

GameFieldBehaviour::Points GameFieldBehaviour::Mirror(const Points& homePoints, const std::string& name) {
    Points mirrored;
    for (const Ref<SceneObject>& point : homePoints) {
        // With the middle point at local (0, 0, 0), a home point at (3, 0, -10) gives (-3, 0, 10).
        // The new object shares the home point's parent, so both use the same local space.
        const Vec3 position = MiddlePoinTransform->LocalPosition() - point->LocalPosition();
        mirrored.emplace_back(&point->Parent()->AddChild(name + std::to_string(mirrored.size()), position));
        _awaySpawnPoints.push_back(mirrored.back());
    }
    return mirrored;
}

} // namespace Game
