#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "playtest/ScriptedPlayer.h"

namespace Game {
class CharacterBehaviour;
class MatchController;
} // namespace Game

namespace Playtest {

/// Plays the current match to win, like someone who has had a few games: it makes up its mind only five times a
/// second, and its aim is a little off.
class MatchPlayer final : public ScriptedPlayer {
public:
    /// The ball is in play: after a kick-off, and before the next goal or the final whistle.
    static bool IsUnderWay();

    MatchPlayer();

    bool HasPlayEnded() const override;
    void Act(Thumb& thumb) override;

    /// Home, then away.
    Engine::Json Score() const override;

private:
    struct Intent {
        Engine::Vec3 Direction;
        bool LetGo = false; ///< To shoot or to slide.
    };

    Intent Decide(const Game::CharacterBehaviour& self) const;
    Intent Attack(const Game::CharacterBehaviour& self) const;
    Intent WinTheBall(const Game::CharacterBehaviour& self) const;
    Intent Support(const Game::CharacterBehaviour& self) const;

    /// Bends a course away from the opponents who stand close ahead.
    Engine::Vec3 Dodge(Engine::Vec3 from, Engine::Vec3 course) const;
    bool IsLaneOpen(Engine::Vec3 from, Engine::Vec3 to) const;

    /// A point in the goal's mouth with an open lane to it; none when all are covered.
    std::optional<Engine::Vec3> FindGap(Engine::Vec3 from) const;
    Engine::Vec3 GoalMouth() const;

    Engine::Ref<Game::MatchController> _match;
    Engine::RandomGenerator _random; ///< Its own, so that the game's draws stay as they are.
    Intent _intent;
    int _framesToNextDecision = 0;
};

} // namespace Playtest
