/*
 * Leads from a request to play, through energy and the versus screen, to the moment play begins,
 * and prepares a Coin Rush in a similar way. PrepareMatch stores where the lineup comes from, and
 * ShowLineup calls that source once the energy question is settled. From there the chain runs on
 * events: the versus animation, the countdown, then the start of the match. These handlers
 * withdraw their own subscription as they run, so the next match can subscribe afresh.
 * _isPreparingMatch spans the wait and turns further requests away.
 */
#include "match/GameController.h"

#include "characters/input/DragHandler.h"
#include "coinrush/CoinRushController.h"
#include "coinrush/ui/CoinRushOverPanel.h"
#include "leagues/LeaderboardController.h"
#include "match/MatchController.h"
#include "match/SceneController.h"
#include "match/difficulty/DifficultyController.h"
#include "match/presentation/MatchLineupAnimationBehaviour.h"
#include "match/teams/TeamDataFactory.h"
#include "progression/energy/EnergyController.h"
#include "progression/energy/EnergyPopup.h"
#include "progression/energy/EnergyPopupParams.h"
#include "screens/elements/EnergyBarElementBehaviour.h"
#include "screens/panels/GameOverPanel.h"
#include "screens/params/InGamePanelParams.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

// Bounds the redraws in RandomMatchLineup. Should every one of them clash, the lineup goes ahead
// with teams that look alike.
constexpr int MaxUniformRedraws = 101;

// One shared item is enough: the same hat counts as a clash even when the uniforms differ.
bool LookAlike(const TeamData& home, const TeamData& away) {
    return home.UniformData == away.UniformData || home.HatData == away.HatData;
}

} // namespace

void GameController::OnPlayButtonClicked() {
    PrepareMatch([this] { return RandomMatchLineup(); }, GameConfig::Instance().EnableEnergy);
}

bool GameController::PrepareMatch(MatchupDelegate lineupSource, bool useEnergy) {
    // Answers true because a match is on its way; the new lineup source is dropped and no energy
    // is taken.
    if (_isPreparingMatch)
        return true;
    // The exchange lets only the first request of this controller read the switch again, even if
    // that request then fails for lack of energy.
    if (!std::exchange(_firstMatchStarted, true))
        Global<RunState>().BoidsEnabled = GameConfig::Instance().BoidsEnabled;
    DifficultyController::Instance().Initialize();
    // Kept rather than called here, since the lineup may have to wait for the energy animation or
    // for the popup to close.
    _matchLineupMethod = std::move(lineupSource);
    PreparingMatch.Raise();

    // Without an energy controller, or with energy switched off, the match costs nothing and goes
    // straight to the lineup.
    if (const Ref<EnergyController> energy = EnergyController::TryInstance();
        useEnergy && energy && energy->EnergyEnabled()) {
        if (energy->SpendEnergy(1)) {
            // The bar shows the unit go before the versus screen covers it.
            _isPreparingMatch = true;
            EnergyBarElementBehaviour::EnergyChangeAnimCompleted.Subscribe(
                this, &GameController::OnEnergyChangeAnimCompleted);
            return true;
        }
        const GameConfig& config = GameConfig::Instance();
        Nav::Popup()->Register(
            EnergyPopupParams(energy->GetCurrentEnergy(), config.MaxEnergy, config.RewardedEnergyAmount));
        // Removing the handler first keeps it subscribed once when the player is refused several
        // times in a row.
        EnergyPopup::EnergyPopupClosed.Unsubscribe(this, &GameController::OnEnergyPopupClosed);
        EnergyPopup::EnergyPopupClosed.Subscribe(this, &GameController::OnEnergyPopupClosed);
        return false;
    }
    ShowLineup();
    return true;
}

void GameController::OnEnergyChangeAnimCompleted() {
    EnergyBarElementBehaviour::EnergyChangeAnimCompleted.Unsubscribe(this,
                                                                     &GameController::OnEnergyChangeAnimCompleted);
    ShowLineup();
}

void GameController::OnEnergyPopupClosed(bool watched) {
    EnergyPopup::EnergyPopupClosed.Unsubscribe(this, &GameController::OnEnergyPopupClosed);
    // SpendEnergy stands last because it has an effect: nothing is taken if the video was not
    // watched or a match is already being prepared.
    if (!watched || _isPreparingMatch || !EnergyController::Instance()->SpendEnergy(1))
        return;
    ShowLineup();
    _log.Error("Unregister OnContinueButton", "OnEnergyPopupClosed");
    // PrepareMatch had returned false, so OnContinueButtonClicked left the result screen's buttons
    // connected. They are released only now that the match really goes ahead.
    StopListeningToResult();
}

// Every path into a match meets here, with energy already paid or not needed. Both subscriptions
// come before the panel change, so that its events find their handlers in place.
void GameController::ShowLineup() {
    _lineup = _matchLineupMethod();
    _isPreparingMatch = true;
    MatchLineupAnimationBehaviour::VersusAnimCompleted.Subscribe(this, &GameController::OnVersusAnimCompleted);
    Nav::Panel()->Opened.Subscribe(this, &GameController::OnPanelOpenedForLineup);
    Nav::Panel()->ChangePanel(InGamePanelParams(_lineup.first, _lineup.second));
}

// The match is under way and perhaps paid for: a panel asked for meanwhile (an offer that the lineup closed going
// back to the menu) gives way to the versus screen again instead of leaving the match waiting for ever.
void GameController::OnPanelOpenedForLineup(const std::string& contentType) {
    // The watch ends when the versus panel opens or the preparation is over. Any other panel
    // leaves it subscribed for the next opening.
    if (contentType == InGamePanelParams::Type || !_isPreparingMatch) {
        Nav::Panel()->Opened.Unsubscribe(this, &GameController::OnPanelOpenedForLineup);
        return;
    }
    _log.Debug("Back to the lineup from " + contentType, "OnPanelOpenedForLineup");
    // Uses the stored lineup, so the same two teams return and no energy is spent again.
    Nav::Panel()->ChangePanel(InGamePanelParams(_lineup.first, _lineup.second));
}

GameController::Lineup GameController::RandomMatchLineup() {
    const TeamData home = TeamDataFactory::GetPlayerTeamData();
    TeamData away = GetRandomTeam();
    _currentMatchMode = LineupMode::RandomMatchLineup;
    // Only the away team is redrawn; the player's own look stays as chosen.
    for (int redraws = 0; redraws < MaxUniformRedraws && LookAlike(home, away); ++redraws) {
        TeamDataFactory::RandomizeUniform(away);
        _log.Debug("Same uniform or hat. Uniform randomized");
    }
    return {home, away};
}

// Relies on ShowLineup having stored a lineup earlier; before the first match the pair holds only
// default teams.
GameController::Lineup GameController::RematchLineup() {
    _currentMatchMode = LineupMode::RematchLineup;
    return _lineup;
}

// Returns a function rather than a team, and chooses it anew on each call, so opponents change
// source as soon as the league is enabled.
GameController::TeamSource GameController::TeamDataFetchAction() {
    const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance();
    if (leagues && leagues->LeaderboardEnabled())
        return TeamDataFactory::GetRandomTeamFromLeagueRankingInRange;
    return TeamDataFetchActionFallback();
}

GameController::TeamSource GameController::TeamDataFetchActionFallback() {
    return TeamDataFactory::GetRandomTeamData;
}

void GameController::OnVersusAnimCompleted(const TeamData& home, const TeamData& away) {
    MatchLineupAnimationBehaviour::VersusAnimCompleted.Unsubscribe(this, &GameController::OnVersusAnimCompleted);
    _isPreparingMatch = false;
    // The field is cleared before InitializeMatch, which puts the new teams there; the other order
    // would clear away what was just prepared.
    SceneController::Instance()->ClearField();
    InitializeMatch(home, away);
    MatchLineupAnimationBehaviour::CountdownFinished.Subscribe(this, &GameController::OnCountdownFinished);
    SceneController::Instance()->MatchController()->PrepareMatch();
}

void GameController::InitializeMatch(const TeamData& home, const TeamData& away) {
    // Dragging stays off through the countdown until OnMatchStarted turns it on again.
    DragHandler::Instance()->Toggle(false);
    SceneController::Instance()->PrepareForMatch(home, away, GameConfig::Instance().TeamSize);
    MatchController::MatchStarted.Subscribe(this, &GameController::OnMatchStarted);
    _log.Error("Register OnContinueButton", "InitializeMatch");
    GameOverPanel::HomeButtonClicked.Subscribe(this, &GameController::OnHomeButtonClicked);
    GameOverPanel::ContinueButtonClicked.Subscribe(this, &GameController::OnContinueButtonClicked);
    GameOverPanel::RematchOptionsExpired.Subscribe(this, &GameController::OnRematchOptionsExpired);
}

void GameController::OnCountdownFinished() {
    MatchLineupAnimationBehaviour::CountdownFinished.Unsubscribe(this, &GameController::OnCountdownFinished);
    SceneController::Instance()->MatchController()->StartMatch();
}

void GameController::OnMatchStarted() {
    MatchController::MatchStarted.Unsubscribe(this, &GameController::OnMatchStarted);
    // The end is listened for only once play has started, and OnMatchEnded drops the subscription
    // again, which makes one pair per match.
    MatchController::MatchEnded.Subscribe(this, &GameController::OnMatchEnded);
    DragHandler::Instance()->Toggle(true);
    NewMatchStarted.Raise();
}

void GameController::PrepareCoinRush() {
    // Shares its home handler with the ordinary result screen, which is why OnHomeButtonClicked
    // withdraws this subscription too.
    CoinRush::CoinRushOverPanel::HomeButtonClicked.Subscribe(this, &GameController::OnHomeButtonClicked);
    CoinRush::CoinRushController::MatchStarted.Subscribe(this, &GameController::OnCoinRushStarted);
    SceneController::Instance()->PrepareForCoinRush();
}

void GameController::OnCoinRushStarted() {
    CoinRush::CoinRushController::MatchStarted.Unsubscribe(this, &GameController::OnCoinRushStarted);
    DragHandler::Instance()->Toggle(true);
}

void GameController::ClearScene() {
    SceneController::Instance()->RemoveGameField();
}

} // namespace Game
