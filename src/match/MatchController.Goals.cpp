/*
 * Takes a match from a ball in the net to the next kick-off or to its end. OnGoal marks the goal,
 * credits the scorer and the side, tells the characters and the listeners, and books
 * OnResetAfterGoal for when the celebration time has passed. That reset either ends the match on
 * the score or puts teams and ball back and books a second delay before KickOff. State and
 * GoalCelebration carry the phase between these steps, and KickOff clears both.
 */
#include "match/MatchController.h"

#include "characters/CharacterBehaviour.h"
#include "characters/input/DragHandler.h"
#include "data/GameConfig.h"
#include "framework/CoroutineController.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/GoalBackColliderBehaviour.h"
#include "match/cameras/CameraController.h"
#include "services/VibrationController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr float RestartSeconds = 2.0f;
constexpr float DefaultVibrationInterval = 0.7f;
constexpr int GoalVibrations = 3;

void VibrateForGoal() {
    const GameConfig& config = GameConfig::Instance();
    const bool plain = config.DefaultVibrationEnabledOnGoal;
    const auto vibrate = [plain] {
        VibrationController::Vibrate(plain ? VibrationIntensity::Default : VibrationIntensity::Hard);
    };
    const float interval = plain ? DefaultVibrationInterval : config.HapticVibrationInterval;
    // All three are booked at once, so the goal handling does not wait. With the 0.7 interval they
    // fall at 0, 0.7 and 1.4 seconds.
    for (int count = 0; count < GoalVibrations; ++count)
        CoroutineController::DoAfterGivenTime(interval * static_cast<float>(count), vibrate);
}

void Credit(PlayerStatistics& scorer, GoalReason reason) {
    // A reason of None adds to this total but to no kind, so Goal can exceed the sum of the three
    // kinds.
    ++scorer.Goal;
    switch (reason) {
    case GoalReason::Dribbling: ++scorer.DribblingGoal; break;
    case GoalReason::Slide: ++scorer.SlideGoal; break;
    case GoalReason::Shoot: ++scorer.ShootGoal; break;
    case GoalReason::None: break;
    }
}

} // namespace

void MatchController::OnGoal(Collider& goalCollider, CharacterBehaviour* scorer, GoalReason goalReason) {
    // A ball that rolls in after the end must change neither the score nor the state.
    if (State == GameState::Over)
        return;
    State = GameState::Goal;
    ShowGoal(scorer);
    _log.Debug("GOALLLLLLLLLLLLLLLL: " + (scorer ? scorer->Owner().Name() : ""));
    VibrateForGoal();
    ReleaseBallFromAll();
    if (IsTimed())
        CoroutineController::StopCoroutine(MatchClock());

    // Of gives null when there is no scorer; the goal then counts for the side alone.
    if (PlayerStatistics* statistics = _matchStatistics.Of(scorer))
        Credit(*statistics, goalReason);
    // The collider decides, not the scorer: a ball in the home goal is a point for Away even when
    // a home player put it there.
    const Side side = HomeGoal() == &goalCollider ? Side::Away : Side::Home;
    ++(side == Side::Away ? _matchStatistics.AwayTeamScore : _matchStatistics.HomeTeamScore);
    for (const Ref<CharacterBehaviour>& character : Players())
        character->OnGoal(side, scorer);
    GoalCelebration = true;
    // Listeners find the score already raised and GoalCelebration set.
    GoalScored.Raise(goalReason, scorer, side);

    _stopWatch.Stop();
    CoroutineController::DoAfterGivenTime(GameConfig::Instance().CelebratingTime,
                                          WhileAlive(this, [this] { OnResetAfterGoal(); }), "ResetAfterGoal", false,
                                          false);
}

void MatchController::ShowGoal(CharacterBehaviour* scorer) {
    const Ref<SceneObject> target = scorer ? &scorer->Owner() : &Ball()->Owner();
    const GameConfig& config = GameConfig::Instance();
    if (!config.CnEnabled) {
        CameraController::Instance()->ChangeToGoalCam(target);
        return;
    }
    // A cloth net is given a moment to bulge; whichever comes first switches, once.
    const auto netHit = std::make_shared<Subscription>();
    // The subscription's handle exists only once Subscribe has returned, so the lambda holds a
    // shared slot for it. Both registered copies look at that one slot, and emptying it makes the
    // later call return early.
    const auto switchCamera = [netHit, target] {
        if (*netHit == Subscription::None)
            return;
        GoalBackColliderBehaviour::BallHit.Unsubscribe(std::exchange(*netHit, Subscription::None));
        CameraController::Instance()->ChangeToGoalCam(target);
    };
    *netHit = GoalBackColliderBehaviour::BallHit.Subscribe(switchCamera);
    CoroutineController::DoAfterGivenTime(config.CnNetHitWaitTime, switchCamera);
}

void MatchController::OnResetAfterGoal() {
    const bool reached =
        _matchStatistics.AwayTeamScore == ScoreToWin() || _matchStatistics.HomeTeamScore == ScoreToWin();
    // A Time match ignores the score limit and plays on until the clock ends it.
    if (MatchType != MatchType::Time && reached) {
        EndMatch();
        return;
    }
    // Teams and ball go back at once, but clock and input wait for this delay; KickOff turns
    // dragging on again.
    CoroutineController::DoAfterGivenTime(RestartSeconds, WhileAlive(this, [this] {
                                              StartClock();
                                              KickOff();
                                          }));
    CameraController::Instance()->ChangeToInGameCam();
    GameField->PlaceAndActivatePlayers();
    GameField->InitializeBall();
    DragHandler::Instance()->Toggle(false);
    _stopWatch.Start();
}

} // namespace Game
