/*
 * Takes a match from the final whistle to the end panels. `EndMatch` fixes the statistics and
 * starts a coroutine, which updates the player's counters, waits, raises `MatchEnded` and then
 * asks for an interstitial ad. From there the path runs through ad events or a timer, and each way
 * out ends in `OpenEndGamePanels`. `_waitingAd` and the ad subscriptions hold the state in
 * between.
 */
#include "match/MatchController.h"

#include "backend/OrvGm.h"
#include "backend/tuning/OrvGmLiveTune.h"
#include "characters/CharacterBehaviour.h"
#include "characters/input/DragHandler.h"
#include "characters/input/PlayerController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/CoroutineController.h"
#include "leagues/LeaderboardController.h"
#include "match/GameController.h"
#include "match/cameras/CameraController.h"
#include "match/flow/MatchEndSequence.h"
#include "services/ads/AdController.h"
#include "services/ads/OrvAd.h"
#include "services/consent/ZubGmIDFAController.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr const char* WaitForInterstitialKey = "WaitForInterstitial";
constexpr float InterstitialWaitSeconds = 5.0f;

void StopWaitingForInterstitial() {
    if (CoroutineController::IsCoroutineRunning(WaitForInterstitialKey))
        CoroutineController::StopCoroutine(WaitForInterstitialKey);
}

// Gives 0 when there is no leaderboard or it is disabled, and for a loss.
int LeagueScoreFor(MatchResultType result) {
    const Engine::Ref<LeaderboardController> leagues = LeaderboardController::TryInstance();
    if (!leagues || !leagues->LeaderboardEnabled())
        return 0;
    const GameConfig& config = GameConfig::Instance();
    return result == MatchResultType::Win    ? config.LeagueWinScore
           : result == MatchResultType::Draw ? config.LeagueDrawScore
                                             : 0;
}

} // namespace

// Seen from the user's character: if the away side wins, it is a win only when that character
// plays for away.
MatchResultType MatchController::Result() const {
    const Side winner = _matchStatistics.Winner();
    if (winner == Side::None)
        return MatchResultType::Draw;
    return winner == _playerController->GetPlayer()->Side() ? MatchResultType::Win : MatchResultType::Lose;
}

void MatchController::EndMatch() {
    // Reads the stopwatch and resets it in one step, so the next match does not start from this
    // time.
    _matchStatistics.MatchDuration = static_cast<float>(std::exchange(_stopWatch, {}).ElapsedSeconds());
    UnregisterEvents();
    State = GameState::Over;
    // The result has to be known before the league score, which is worked out from it, and both
    // before the characters receive the statistics.
    _matchStatistics.MatchResult = Result();
    _matchStatistics.LeagueScore = LeagueScoreFor(_matchStatistics.MatchResult);
    for (const Ref<CharacterBehaviour>& character : Players()) {
        _matchStatistics.Of(character.Get())->Distance = character->CoveredDistance;
        character->OnMatchEnded(_matchStatistics);
    }
    CoroutineController::StartCoroutine(MatchEndRoutine());
}

Routine MatchController::MatchEndRoutine() {
    DragHandler::Instance()->SetActivityTracking(false);
    _log.Debug("Match ended.");
    // The away score is printed first.
    _log.Info(fmt::format("results: {}: {}-{}", ToString(_matchStatistics.MatchResult), _matchStatistics.AwayTeamScore,
                          _matchStatistics.HomeTeamScore));

    PlayerData& player = PlayerData::Instance();
    player.SetPlayedMatchCount(player.PlayedMatchCount() + 1);
    player.SetTotalPlayCount(player.TotalPlayCount() + 1);
    player.SetCurrentLeagueMatchCount(player.CurrentLeagueMatchCount() + 1);
    // Noted before `MatchEnded`, whose listeners may change the player's progress. The end panels
    // later get these earlier values.
    _prevWinCountAtCurrentLevel = player.WinCountAtCurrentLevel();
    _currentPlayerLevel = player.Level();

    // A deciding goal has had its celebration already.
    if (MatchType == MatchType::Time || (MatchType == MatchType::ScoreAndTime && IsTimeUp()))
        co_await RealSeconds(GameConfig::Instance().CelebratingTime);
    else
        co_await NextFrame();

    // The field removes the ball and stops shrinking on this event, so both stay as they are
    // during the wait above.
    MatchEnded.Raise(_matchStatistics);
    CameraController::Instance()->ChangeToMenuCam();
    OrvGm::LiveTune().ApplyResult();
    DragHandler::Instance()->Reset();
    ZubGmIDFAController::TryToInitiateAuthorization(false, false, WhileAlive(this, [this] { ShowInterstitial(); }));
}

// Starts the timer first, so the panels can still open if an ad is accepted but never begins. The
// subscription and `_waitingAd` also precede `StartAd`, so that a start reported during that call
// is not missed. If no ad can be started, both are undone and the panels open at once.
void MatchController::ShowInterstitial() {
    CoroutineController::DoAfterGivenTime(
        InterstitialWaitSeconds, WhileAlive(this, [this] { SkipWaitingForInterstitial(); }), WaitForInterstitialKey);
    _log.Debug("Interstitial is available!", "OnRaceFinished");
    OrvAd::AdStarted.Subscribe(this, &MatchController::OrvAdOnAdStarted);
    _waitingAd = true;
    const Ref<AdController> ads = AdController::Instance();
    if (ads && ads->StartAd(AdFormat::Interstitial, ""))
        return;
    _waitingAd = false;
    _log.Debug("Interstitial is NOT available!", "OnRaceFinished");
    OrvAd::AdStarted.Unsubscribe(this, &MatchController::OrvAdOnAdStarted);
    OpenEndGamePanels(false);
}

void MatchController::OrvAdOnAdStarted(AdFormat format, const std::string& /*key*/) {
    if (format != AdFormat::Interstitial)
        return;
    _log.Debug("Ad Started!", "OnAdStarted");
    // Trades the start subscription for the finish one. The timer is stopped because an ad longer
    // than 5 seconds would otherwise have the panels opened beneath it.
    OrvAd::AdStarted.Unsubscribe(this, &MatchController::OrvAdOnAdStarted);
    OrvAd::AdFinished.Subscribe(this, &MatchController::OnAdFinished);
    StopWaitingForInterstitial();
}

void MatchController::OnAdFinished(AdFormat format, const std::string& /*key*/, AdUserResult /*result*/) {
    // Other ad formats raise the same event and must not end the wait. How the user left the ad
    // makes no difference.
    if (format != AdFormat::Interstitial)
        return;
    _log.Debug("Ad Finished!", "OnAdFinished");
    OrvAd::AdFinished.Unsubscribe(this, &MatchController::OnAdFinished);
    _log.Debug("Interstitial Finished Change Panel", "OnAdFinished");
    OpenEndGamePanels(false);
}

void MatchController::SkipWaitingForInterstitial() {
    // Acts only while the match's own panel is still showing; if another has taken its place, the
    // timer does nothing.
    if (const Ref<PanelManager> panels = Nav::Panel(); panels && panels->CompareActiveContentType("InGamePanel")) {
        _log.Debug("Skip waiting for interstitial!", "OnRaceFinished");
        OpenEndGamePanels(true);
    }
}

// Drops the timer and every ad subscription before opening anything, so a late ad event cannot
// open the panels a second time. `recovered` is true only when the timer ran out.
void MatchController::OpenEndGamePanels(bool recovered) {
    StopWaitingForInterstitial();
    GameBaseController::PauseStateChanged.Unsubscribe(this, &MatchController::OnPauseStateChanged);
    GameBaseController::FocusStateChanged.Unsubscribe(this, &MatchController::OnFocusStateChanged);
    OrvAd::AdStarted.Unsubscribe(this, &MatchController::OrvAdOnAdStarted);
    OrvAd::AdFinished.Unsubscribe(this, &MatchController::OnAdFinished);
    _waitingAd = false;
    _log.Debug("Open end game panels");

    GameController& game = *GameController::Instance();
    float earned = 0;
    // Coins go to a win of the home side; otherwise `earned` stays 0 and the panels are given
    // that.
    if (_matchStatistics.Winner() == Side::Home) {
        earned = game.CalculateCoinRewardForWin(PlayerData::Instance().Level());
        game.AddCoin(earned);
    }
    if (recovered)
        game.FireAdRecoveryEvent();
    MatchEndSequence::Open(
        {_matchStatistics, _currentQuestProgresses, earned, _prevWinCountAtCurrentLevel, _currentPlayerLevel});
}

} // namespace Game
