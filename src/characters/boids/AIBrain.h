#pragma once

#include "characters/boids/BoidParameters.h"
#include "characters/boids/TeamPreset.h"
#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"
#include "match/Positions.h"
#include "match/Side.h"

#include <memory>
#include <vector>

namespace Engine {
class Collider;
} // namespace Engine

namespace Game {

class BallBehaviour;
class CharacterBehaviour;
class IBoid;
class MatchController;
struct MatchStatistics;
enum class GoalReason;

/// What a team's brain shares with its boids.
struct BrainContext {
    Engine::Ref<BallBehaviour> Ball;
    std::vector<Engine::Ref<CharacterBehaviour>> AwayPlayers, HomePlayers;
    Engine::Ref<CharacterBehaviour> Baller; ///< None while the ball is loose.
    Engine::Ref<Engine::SceneObject> HomeGoalTransform, AwayGoalTransform;
    Engine::Ref<MatchController> Match;
    IBoid* ClosestBoidToBall = nullptr; ///< Of this brain's boids, renewed each frame of play.
};

/// The flocking brain of one team: its formation, its tuning, its boids and what they know of the match together.
class AIBrain : public Engine::Component {
public:
    Engine::Ref<Engine::Collider> BoundingBox; ///< The volume that the boids keep inside.

    void InitializeBrain(MatchController& matchController, const TeamPreset& preset,
                         std::shared_ptr<const BoidParameters> parameters,
                         const std::vector<Engine::Ref<CharacterBehaviour>>& homePlayers,
                         const std::vector<Engine::Ref<CharacterBehaviour>>& awayPlayers);
    void Dispose();

    /// Takes the formation's points; the defensive ones come first when two are equally near.
    void SetPositions(const Positions& positions);

    /// Gives the boid's id: how many boids it joined.
    int AddBoid(IBoid& boid);
    void RemoveBoid(IBoid& boid);
    const std::vector<IBoid*>& GetBoids() const { return _boids; }
    int GetBoidCount() const { return static_cast<int>(_boids.size()); }
    Engine::Bounds GetBoundingVolume() const;
    bool InsideBounds(const IBoid& boid) const;

    /// The nearest point of the formation, and the rule sets of its place.
    std::pair<Engine::Ref<Engine::SceneObject>, const BoidBehaviourConfig*> GetClosestPoint(const IBoid& boid) const;

    const BrainContext& GetContext() const { return _context; }
    const BoidParameters& Parameters() const { return *_parameters; }
    Engine::Ref<CharacterBehaviour> GetScorerChar() const { return _scorerChar; }
    Side GetScoreSide() const { return _scoreSide; }
    bool MatchDraw() const { return _matchDraw; }
    bool Initialized() const { return _initialized; }

    /// None while nobody carries the ball.
    Engine::Ref<CharacterBehaviour> GetClosestPlayerToBaller() const;

    void OnUpdate() override;
    void OnDestroy() override { Dispose(); }

private:
    void Unsubscribe();
    void OnBallKeeperChanged(CharacterBehaviour* keeper, BallBehaviour* ball);
    void OnGoalScored(GoalReason reason, CharacterBehaviour* scorer, Side side);
    void OnMatchStarted();
    void OnMatchEnded(const MatchStatistics& statistics);
    void OnTimeUp();

    TeamPreset _preset;
    std::shared_ptr<const BoidParameters> _parameters = std::make_shared<BoidParameters>();
    std::vector<Engine::Ref<Engine::SceneObject>> _defensivePositions, _offensivePositions;
    Positions _positions;
    std::vector<IBoid*> _boids;
    BrainContext _context;
    Engine::Ref<CharacterBehaviour> _scorerChar;
    Side _scoreSide = Side::None;
    bool _initialized = false;
    bool _matchInProgress = false;
    bool _matchDraw = false;
};

} // namespace Game
