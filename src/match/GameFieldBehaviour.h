#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"
#include "match/GoalReason.h"
#include "match/Positions.h"
#include "match/RoleType.h"
#include "match/Side.h"

#include <memory>
#include <string>

namespace Engine {
struct Material;
class Renderer;
class Rigidbody;
} // namespace Engine

namespace Game {

class AIBrain;
class BallBehaviour;
class CharacterBehaviour;
struct TeamData;

/// The root of a stadium: its goals and walls, the characters and the ball on it, and its shrinking in overtime.
/// The home goal is at low z.
class GameFieldBehaviour : public Engine::Component {
public:
    using Characters = std::vector<Engine::Ref<CharacterBehaviour>>;

    static inline Engine::StaticEvent<> ScaleStarted;
    static inline Engine::StaticEvent<> ScaleStopped; ///< The shrinking has run its time, or a goal has stopped it.
    static inline Engine::StaticEvent<> FieldScaleReseted;
    static inline Engine::StaticEvent<const Characters&> TeamsSpawned;

    int Id = 0;
    Engine::Ref<Engine::SceneObject> MiddlePoinTransform;

    /// The goals' triggers, each a child of its goal's root. The plain ones have a `TriggerBehaviour`.
    Engine::Ref<Engine::Collider> HomeGoal, AwayGoal, HomeClothGoal, AwayClothGoal;
    Engine::Ref<Engine::Collider> Ground;
    Engine::Ref<Engine::Collider> BallBoundaries; ///< One of the walls, all of which are on its object.
    Engine::Ref<Engine::Collider> AwayBox, AwaySide, HomeSide, HomeBox;
    std::vector<PositionSets> Formations; ///< The symmetric one, then the asymmetric one.
    std::vector<Engine::Ref<Engine::Renderer>> HomeTeamColors, AwayTeamColors;
    std::shared_ptr<Engine::Material> TeamColorMaterial;
    Engine::Ref<AIBrain> HomeBoidsBrain, AwayBoidsBrain; ///< The flocking bots' brains of each side.

    void Initialize(int teamSize);

    /// Recycles the characters and resets the scale. A size of 0 or less keeps the teams' size.
    void ClearField(int overrideTeamSize);
    void CreateTeams(const TeamData& home, const TeamData& away);
    void SetTeamColors(const TeamData& home, const TeamData& away);

    /// In pitch order: home and away by turns. A place may be empty.
    const Characters& Players() const { return _players; }

    /// -1 for neither side.
    static int Team2GlobalIndex(int teamIndex, Side side);

    /// Forgets where everyone stood; until then a character returns to the place and role that it was first given.
    void InitializePositions() { _firstPlacements.clear(); }
    void PlaceAndActivatePlayers();
    void ResetRoleAndPosition(CharacterBehaviour& character, Engine::Vec3 look, Engine::SceneObject& point,
                              RoleType role);
    void SetRoleAndPosition(CharacterBehaviour& character, Engine::SceneObject& point, RoleType role);

    Engine::Ref<BallBehaviour> Ball() const { return _ball; }
    void InitializeBall();
    void InstantiateSelectedBall();
    void DestroyCurrentBall();

    /// How far the ball is from that side's end, in percent of the ground's length; 50 without a ball.
    float GetBallFieldPositionPercentage(Side side) const;
    virtual Engine::Bounds GetFieldBounds() const;

    /// Along the ground, from the away goal to the home goal.
    Engine::Vec3 HomeDirection() const;

    /// The roots of the goals in use, and the triggers of those that the settings call for.
    Engine::Ref<Engine::SceneObject> GetHomeGoalTransform() const { return _homeGoalTransform; }
    Engine::Ref<Engine::SceneObject> GetAwayGoalTransform() const { return _awayGoalTransform; }
    Engine::Ref<Engine::Collider> HomeGoalCollider() const;
    Engine::Ref<Engine::Collider> AwayGoalCollider() const;

    Engine::Vec3 Scale() const;
    void SetScale(Engine::Vec3 scale);
    void ResetFieldScale();

    /// Shrinks the stadium over the overtime, pausing while anything touches a wall or is in a goal.
    void StartScalingDown();

    /// Closes both ends of the pitch around the goal mouths.
    void CreateBackWalls();

    /// Bars both goal mouths, for play without a ball, in which a runner would only get caught in a net. The next
    /// `ClearField` opens them.
    void CloseGoalMouths();

    void OnCreate() override;
    void OnEnable() override { SetUpGoals(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    using Points = std::vector<Engine::Ref<Engine::SceneObject>>;

    struct Placement {
        Engine::Ref<CharacterBehaviour> Character;
        Engine::Ref<Engine::SceneObject> Point;
        RoleType Role;
    };

    void SetUpGoals();
    void CreateTeam(const TeamData& team, Side side);
    PositionSets CreateAwaySpawnPoints(const PositionSets& home);
    Points Mirror(const Points& homePoints, const std::string& name);

    /// The world bounds of the inside of the side's goal in use.
    Engine::Bounds GoalInside(Side side) const;
    void WatchContacts(Engine::SceneObject& walls);
    void SetTouching(Engine::Rigidbody* body, bool touching);
    Engine::Routine ScaleDownCoroutine(float duration, float targetScale);

    /// False when it was not shrinking.
    bool StopScalingDown();

    int _teamSize = 0;
    Characters _players;
    Engine::Ref<BallBehaviour> _ball;
    Engine::Ref<Engine::SceneObject> _homeGoalTransform, _awayGoalTransform;
    Engine::Ref<Engine::SceneObject> _bounds;    ///< Carries the back walls.
    Engine::Ref<Engine::SceneObject> _mouthBars; ///< While the goal mouths are closed.
    std::vector<Engine::Ref<Engine::Rigidbody>> _bodiesTouchingWalls;
    std::vector<Placement> _firstPlacements;
    Points _awaySpawnPoints; ///< All that were made and not yet destroyed.
};

} // namespace Game
