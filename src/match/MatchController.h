#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Stopwatch.h"
#include "framework/OrvLog.h"
#include "match/GoalReason.h"
#include "match/MatchStatistics.h"
#include "match/Side.h"
#include "services/ads/AdFormat.h"

#include <memory>
#include <vector>

namespace Engine {
class Collider;
} // namespace Engine

namespace Game {

class AIController;
class BallBehaviour;
struct BotBehaviourConfig;
class CharacterBehaviour;
class GameFieldBehaviour;
class PlayerController;

/// What ends a match: a score, the time, or whichever comes first.
enum class MatchType { Score, Time, ScoreAndTime };

enum class GameState { Playing, Over, Goal };

/// Runs one match, from the teams standing on the pitch until the result screens open. The human plays for Home.
class MatchController : public Engine::Object {
public:
    using Characters = std::vector<Engine::Ref<CharacterBehaviour>>;

    static inline Engine::StaticEvent<const Game::MatchStatistics&> MatchEnded; ///< After the last celebration.
    static inline Engine::StaticEvent<> MatchStarted;
    static inline Engine::StaticEvent<> KickOffDone; ///< At the start and at every restart.

    /// The scorer, who is null when nobody had touched the ball, and the side that gets the goal.
    static inline Engine::StaticEvent<GoalReason, CharacterBehaviour*, Side> GoalScored;
    static inline Engine::StaticEvent<> TimeUp;
    static inline Engine::StaticEvent<int, int> PresetsInitialized; ///< The boids' presets, home and away.
    static inline Engine::StaticEvent<> OverTime;
    Engine::Event<CharacterBehaviour*, BallBehaviour*> BallKeeperChanged; ///< Null for a loose ball.

    const Game::MatchType MatchType;
    GameState State = GameState::Playing;
    const Engine::Ref<GameFieldBehaviour> GameField;
    std::shared_ptr<BotBehaviourConfig> HomeConfig, AwayConfig;
    bool GoalCelebration = false; ///< From a goal until the next kick-off.

    MatchController(GameFieldBehaviour& gameField, Game::MatchType matchType, const TeamData& homeTeamData,
                    const TeamData& awayTeamData);
    ~MatchController() override;

    AIController& AiController() const { return *_aiController; }
    Game::PlayerController& PlayerController() const { return *_playerController; }

    const Game::MatchStatistics& MatchStatistics() const { return _matchStatistics; }
    int PrevWinCount() const { return _prevWinCountAtCurrentLevel; } ///< Before this match counted.

    /// In pitch order. Once the stadium has gone there are no players and no ball.
    Characters Players() const;
    const Characters& HomePlayers() const { return _homePlayers; }
    const Characters& AwayPlayers() const { return _awayPlayers; }
    Engine::Ref<BallBehaviour> Ball() const;
    Engine::Ref<Engine::Collider> HomeGoal() const;
    bool BallHasOwner() const;
    Characters BallOwners() const;

    /// Whole seconds, with the overtime once that has begun.
    int RemainingMatchTime() const;
    static int ScoreToWin();
    static int GetExtraTime();

    /// Before the countdown, and at its end.
    void PrepareMatch();
    void StartMatch();

    void KickOff();
    void LockBall(bool locked);
    void ReleaseBallFromAll();

    /// Gives the human that character, and the bots the one that the human had.
    void SwitchPlayer(CharacterBehaviour& character);
    void TogglePause(bool pause);
    void EndMatch();
    void Dispose();

private:
    void AssignControl();

    /// Gives every bot to its side's flocking brain; false, with nothing done, when the scene has no boids.
    bool AssignBoids();
    void RegisterEvents();
    void UnregisterEvents();
    bool IsTimed() const { return MatchType != Game::MatchType::Score; }
    bool IsTimeUp() const { return _matchTime <= static_cast<float>(_matchStatistics.PassedTime); }
    void StartClock();
    Engine::Routine MatchClock();

    void OnGoal(Engine::Collider& goalCollider, CharacterBehaviour* scorer, GoalReason goalReason);
    void ShowGoal(CharacterBehaviour* scorer);
    void OnResetAfterGoal();
    void OnBallHit(CharacterBehaviour& character);
    void OnSuccesfulTackle(CharacterBehaviour& character, bool sliding);
    void OnBallTransferred(CharacterBehaviour* current, CharacterBehaviour* next, BallBehaviour& ball);

    void OnPauseStateChanged(bool paused);
    void OnFocusStateChanged(bool hasFocus);
    void OnPresenceChanged(bool present, const std::string& change, const char* handler);

    // The end of the match.
    MatchResultType Result() const;
    Engine::Routine MatchEndRoutine();
    void ShowInterstitial();
    void SkipWaitingForInterstitial();
    void OrvAdOnAdStarted(Orvanta::AdFormat format, const std::string& key);
    void OnAdFinished(Orvanta::AdFormat format, const std::string& key, Orvanta::AdUserResult result);
    void OpenEndGamePanels(bool recovered);

    const Orvanta::OrvLog _log{"MatchController", Orvanta::DebugLevels::Debug};
    std::unique_ptr<AIController> _aiController;
    std::unique_ptr<Game::PlayerController> _playerController;
    Game::MatchStatistics _matchStatistics;
    Characters _homePlayers, _awayPlayers;
    Engine::Stopwatch _stopWatch;
    float _matchTime = 0.0f; ///< Seconds; grows when overtime begins.
    bool _overTime = false;
    bool _waitingAd = false;

    // As they stood before the match counted, for the result screens.
    int _prevWinCountAtCurrentLevel = 0;
    int _currentPlayerLevel = 0;
    std::vector<int> _currentQuestProgresses;
};

} // namespace Game
