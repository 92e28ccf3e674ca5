/*
 * Applies a match's result to the player's progress and decides what follows: a rematch, a new
 * match, the menu or the shop. After a result other than a win, the win streak is held in the
 * balance by a set of temporary subscriptions, and whichever event comes first settles it. These
 * are separate from the subscriptions that move the player on, which StopListeningToResult
 * withdraws. Prompts for the home screen are queued ahead of the menu.
 */
#include "match/GameController.h"

#include "coinrush/ui/CoinRushOverPanel.h"
#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "match/MatchController.h"
#include "match/MatchStatistics.h"
#include "match/SceneController.h"
#include "match/cameras/CameraController.h"
#include "match/flow/LevelProgress.h"
#include "match/flow/SpecialOffers.h"
#include "progression/customization/CustomizationPanelParams.h"
#include "screens/panels/GameOverPanel.h"
#include "services/ads/OrvAd.h"
#include "services/rating/RateUsController.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PanelQueueController.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

void GameController::OnMatchEnded(const MatchStatistics& statistics) {
    MatchController::MatchEnded.Unsubscribe(this, &GameController::OnMatchEnded);
    // Any result but a win, a draw included, takes the path of a loss.
    if (statistics.MatchResult == MatchResultType::Win) {
        LevelProgress::RecordWin();
    } else {
        // The streak now hangs on the result screen: only a rematch, paid for with a video, saves it.
        const bool isRematchOffered = PlayerData::Instance().WinCountAtCurrentLevel() > 0;
        if (isRematchOffered) {
            GameOverPanel::RematchOptionsExpired.Subscribe(this, &GameController::OnRematchOptionsExpired);
            OrvAd::AdFinished.Subscribe(this, &GameController::RewardedVideoWatchedForStreak);
        }
        GameOverPanel::ContinueButtonClicked.Subscribe(this, &GameController::ResetStreakOnContinue);
        GameOverPanel::HomeButtonClicked.Subscribe(this, &GameController::ResetStreakOnHome);
        LevelProgress::RecordLoss();
    }
    // Comes last, so listeners find the progress updated and the streak handlers already
    // subscribed.
    MatchFinished.Raise(statistics);
}

void GameController::ResetStreakOnHome() {
    // The handlers go first, so that one result cannot reset the streak twice.
    CancelStreakReset();
    ResetWinStreak();
}

void GameController::ResetStreakOnContinue(bool /*rematch*/) {
    // The argument can be ignored: a rewarded video would already have withdrawn this handler. An
    // exception stops here instead of passing into the button's event.
    try {
        ResetStreakOnHome();
    } catch (const std::exception& exception) {
        Log::Error(std::string("CRASH!!!! ") + exception.what());
    }
}

void GameController::OnRematchOptionsExpired() {
    GameOverPanel::RematchOptionsExpired.Unsubscribe(this, &GameController::OnRematchOptionsExpired);
    CancelStreakReset();
    ResetWinStreak();
}

// Whatever came of the video. If it was not watched, the offer's end still finds the match's own subscription.
void GameController::RewardedVideoWatchedForStreak(AdFormat format, const std::string& /*key*/,
                                                   AdUserResult /*result*/) {
    // Other formats also report through this event; they must leave the streak's handlers waiting.
    if (format != AdFormat::RewardedVideo)
        return;
    GameOverPanel::RematchOptionsExpired.Unsubscribe(this, &GameController::OnRematchOptionsExpired);
    CancelStreakReset();
}

// Settles the question without touching the streak itself; callers that mean to lose it call
// ResetWinStreak afterwards. RematchOptionsExpired is left to them as well.
void GameController::CancelStreakReset() {
    GameOverPanel::ContinueButtonClicked.Unsubscribe(this, &GameController::ResetStreakOnContinue);
    GameOverPanel::HomeButtonClicked.Unsubscribe(this, &GameController::ResetStreakOnHome);
    OrvAd::AdFinished.Unsubscribe(this, &GameController::RewardedVideoWatchedForStreak);
}

void GameController::OnContinueButtonClicked(bool rematch) {
    try {
        // Captures the choice by value, because PrepareMatch keeps the function and may call it
        // long after this handler has returned. A rematch is asked for without energy.
        const auto lineup = [this, rematch] { return rematch ? RematchLineup() : RandomMatchLineup(); };
        // Behind the energy popup the result screen must go on working.
        if (!PrepareMatch(lineup, !rematch))
            return;
        _log.Error("UnRegister OnContinueButton", "OnContinueButtonClicked");
        StopListeningToResult();
    } catch (const std::exception& exception) {
        Log::Error(std::string("CRASH!!!!!! ") + exception.what());
    }
}

void GameController::OnHomeButtonClicked() {
    _log.Error("UnRegister OnContinueButton", "OnHomeButtonClicked");
    StopListeningToResult();
    CoinRush::CoinRushOverPanel::HomeButtonClicked.Unsubscribe(this, &GameController::OnHomeButtonClicked);
    CameraController::Instance()->ChangeToMenuCam();
    // Prompts are registered before the menu, and the queue is started only when both are in it.
    if (GameConfig::Instance().ShowInMainMenu)
        QueuePromptsForHome();
    PanelQueueController::Instance().Register(GetMainMenuPanelParams(0));
    PanelQueueController::Instance().Start();

    SceneController& scene = *SceneController::Instance();
    scene.SetGameField(PlayerData::Instance().CurrentField());
    scene.ClearField();
    scene.CreateCustomizables();
}

void GameController::QueuePromptsForHome() {
    const PlayerData& player = PlayerData::Instance();
    PanelQueueController& panels = PanelQueueController::Instance();
    if (player.ShowRateUs()) {
        // With a special offer to show, the rating prompt waits until the queue stops, so the two
        // do not appear on top of each other.
        if (GameConfig::Instance().SpEnabled && player.ShowSpecialOffer())
            panels.Stopped.SubscribeOnce(this, [this] { ShowRateUs(); });
        else
            ShowRateUs();
    }
    if (const std::optional<SpecialOffers::Offer> offer = SpecialOffers::TakeDue())
        panels.Register(PanelParams(SpecialOffers::PanelOf(*offer)));
}

void GameController::ShowRateUs() {
    Orvanta::RateUsController::Instance().Show();
    // Clearing the first flag keeps the prompt from returning on the next way home. Setting the
    // second moves OnLevelUp on to counting level changes.
    PlayerData::Instance().SetShowRateUs(false);
    PlayerData::Instance().SetRateUsDisplayed(true);
}

void GameController::OnShopButtonClicked(CustomizationTypes type) {
    // The shop can be reached from the unlock popup while the result's handlers are still
    // subscribed; left in place, they would answer a later result as well.
    StopListeningToResult();
    CameraController::Instance()->ChangeToShopCam(nullptr);
    Nav::Panel()->ChangePanel(CustomizationPanelParams(type, 1.0f));
    SceneController::Instance()->ClearField();
    SceneController::Instance()->CreateCustomizables();
}

// Withdraws only the handlers that move the player on; those guarding the streak belong to
// CancelStreakReset.
void GameController::StopListeningToResult() {
    GameOverPanel::HomeButtonClicked.Unsubscribe(this, &GameController::OnHomeButtonClicked);
    GameOverPanel::ContinueButtonClicked.Unsubscribe(this, &GameController::OnContinueButtonClicked);
}

void GameController::FireAdRecoveryEvent() {
    _log.Debug("Ad events missed. But game recovered.");
    GameRecoveredAfterAd.Raise();
}

} // namespace Game
