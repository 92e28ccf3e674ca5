/*
 * Runs the result screen from the level bar's first event until the player leaves. The bar's start
 * hides the buttons and its end shows those that fit the result; after a level-up, others wait for
 * the popups to close. Home and continue remember the choice and let a pending rematch offer run
 * out, and the choice goes out as an event when the bar has finished. A watched video either adds
 * a win and asks for a rematch, or multiplies the reward.
 */
#include "screens/panels/GameOverPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Text.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "leagues/LeaderboardController.h"
#include "match/GameController.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/elements/LevelBarElement.h"
#include "screens/elements/RewardIncrementBehaviour.h"
#include "screens/params/GameOverPanelParams.h"
#include "services/InternetConnectionController.h"
#include "services/ads/AdController.h"
#include "services/ads/OrvAd.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/DynamicCurrencyBehaviour.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Logger{"GameOverPanel", DebugLevels::Debug};

constexpr const char* ContinueTimeoutKey = "ContinueTimeout";
constexpr float ContinueTimeoutSeconds = 3.0f;
constexpr float ButtonDelay = 0.3f;

/// Up to this level a level-up leads straight into the next match; above it, home.
constexpr int LastBeginnerLevel = 3;

} // namespace

Ref<CurrencyBehaviour> GameOverPanel::GetCurrencyElement() const {
    return CurrencyContainer;
}

GameOverPanelParams& GameOverPanel::Params() const {
    // The cast throws if the panel was opened with another kind of record. The reference is
    // writable, and what the handlers store through it is still there when the same record opens
    // the panel again.
    return dynamic_cast<GameOverPanelParams&>(*Parameters());
}

bool GameOverPanel::LeaguesEnabled() {
    const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance();
    return leagues && leagues->LeaderboardEnabled();
}

bool GameOverPanel::OffersCoinRush() {
    const GameConfig& config = GameConfig::Instance();
    // The level must be above the configured one: with 5 set, the offer begins at level 6.
    return config.CrEnabled && config.CrInitializeLevel < PlayerData::Instance().Level();
}

void GameOverPanel::ToggleBanner(bool show) {
    if (const Ref<AdController> ads = AdController::Instance())
        ads->ToggleBannerVisibility(show);
}

void GameOverPanel::CountToBalance() {
    CurrencyContainer->UpdateCurrency(PlayerData::Instance().CurrencyAmount());
}

// Which buttons show

ButtonElement& GameOverPanel::MultiplyButtonElement() const {
    return MultiplyCoinButton->Owner().Require<ButtonElement>();
}

ButtonElement& GameOverPanel::RematchButtonElement() const {
    return RematchButton->Owner().Require<ButtonElement>();
}

void GameOverPanel::Show(ButtonElement& button) {
    button.SetActive(true, {}, true);
}

void GameOverPanel::Hide(ButtonElement& button, bool animate) {
    button.SetActive(false, {}, animate);
}

void GameOverPanel::SetWaysOutInteractable(bool interactable) {
    for (const Ref<ButtonElement>& button : {HomeButton, HomeButtonAfterLevelUp, ContinueButton, NextMatchButton})
        button->SetInteractable(interactable);
}

void GameOverPanel::ShowAfterContinueTimeout(ButtonElement& button) {
    // Running under a key lets CancelContinueTimeout stop it; the guard drops the call if the
    // button is destroyed before the three seconds are over.
    CoroutineController::DoAfterGivenTime(ContinueTimeoutSeconds, WhileAlive(&button, [&button] { Show(button); }),
                                          ContinueTimeoutKey);
}

void GameOverPanel::CancelContinueTimeout() {
    if (CoroutineController::IsCoroutineRunning(ContinueTimeoutKey))
        CoroutineController::StopCoroutine(ContinueTimeoutKey);
}

void GameOverPanel::RematchUIHandler() {
    if (_winCountAtCurrentLevel == 0) {
        Show(*NextMatchButton);
    } else {
        Show(RematchButtonElement());
        ShowAfterContinueTimeout(*ContinueButton);
    }
}

void GameOverPanel::MultiplicationUIHandler() {
    Show(*NextMatchButton);
    Show(MultiplyButtonElement());
}

void GameOverPanel::RematchTimeUpUIHandler() {
    if (_winCountAtCurrentLevel != 0)
        Show(*ContinueButton);
    Show(*HomeButton);
}

void GameOverPanel::ShowButtonsAfterLevelUp() {
    if (!_levelUp) {
        Show(*NextMatchButton);
    } else if (OffersCoinRush()) {
        Show(*CoinRushButton);
    } else if (GameConfig::Instance().ShowHomeButtonAfterLevelUp) {
        Show(*HomeButton);
        Show(PlayerData::Instance().Level() > LastBeginnerLevel ? *HomeButtonAfterLevelUp : *NextMatchButton);
    }
    Show(MultiplyButtonElement());
}

void GameOverPanel::TripleCoinRewardedVideoWatchableStateListener(const std::string& /*key*/, bool watchable) {
    if (!watchable)
        return;
    // One available video is enough, so later changes of state are no longer listened to.
    OrvAd::RewardedVideoWatchableStateChanged.Unsubscribe(
        this, &GameOverPanel::TripleCoinRewardedVideoWatchableStateListener);
    Show(MultiplyButtonElement());
}

// The level bar

void GameOverPanel::OnLevelBarAnimationStarted() {
    Logger.Debug("Level bar animation started!");
    for (ButtonElement* button : {&*HomeButton, &*ContinueButton, &*NextMatchButton, &RematchButtonElement(),
                                  &MultiplyButtonElement(), &*HomeButtonAfterLevelUp, &*CoinRushButton})
        Hide(*button, _matchResultsStats.Winner() == Side::Away);
}

void GameOverPanel::OnLevelingUp() {
    Logger.Debug("Level up animation started!");
    _levelingUpStarted = true;
    // Stays locked until OnPopupClosed frees the ways out again.
    NextMatchButton->SetInteractable(false);
}

void GameOverPanel::OnLevelBarAnimationFinished(int diff) {
    Logger.Debug("Level bar animation finished! leveling Up: " + Text::FromBool(_levelingUpStarted));
    if (PremiumShopController::IsInitialized())
        PremiumShopButtonContainer->SetActive(true);
    Params().LevelBarAnimationFinished = true;
    Show(*HomeButton);

    if (_matchResultsStats.Winner() == Side::Home) {
        OnWinShown();
    } else if (_timeIsUp) {
        ContinueButton->ContainerRect()->SetAnchoredPosition(ContinueTimeUpPosition->AnchoredPosition());
        RematchTimeUpUIHandler();
    }

    // Raises the choice that a click handler remembered. After a loss with two wins, continue
    // leads to OnCountDownFinished, which sets _timeIsUp and plays the bar with -1; the bar's end
    // then arrives here and raises the event with false, for no rematch. A win's finish, with 1,
    // passes by.
    if (_timeIsUp && (diff == -1 || diff == LevelBarElement::AnimationSkipped)) {
        if (_homeButtonClicked)
            HomeButtonClicked.Raise();
        else if (_continueButtonClicked)
            ContinueButtonClicked.Raise(false);
    }
    // StartCoinCounter left the counter short of the earned coins, so they are counted in now.
    if (_earnedCoinAmount > 0)
        CountToBalance();
}

void GameOverPanel::OnWinShown() {
    if (_levelUp && OffersCoinRush()) {
        LevelBar->Owner().SetActive(false);
        LevelBarCoinRushPlaceHolder->Owner().SetActive(true);
        // The win count is from before the match, so the placeholder needs this win added.
        LevelBarCoinRushPlaceHolder->Set(_playerCurrentLevel, _winCountAtCurrentLevel + 1);
    }
    // After a level-up the buttons wait for OnPopupClosed, unless the tap-timing setting is on.
    if (!_levelUp || GameConfig::Instance().TapTimingGameOverEnabled)
        MultiplicationUIHandler();
}

// The ways out

void GameOverPanel::OnCountDownFinished() {
    // Set before the bar plays, because the handler of the bar's end reads it.
    _timeIsUp = true;
    // A win has no slice to lose, so the event can go out without the bar.
    if (IsWin()) {
        ContinueButtonClicked.Raise(false);
        return;
    }
    const int required = GameController::GetRequiredWinCountForLevel(_playerCurrentLevel);
    LevelBar->PlayLevelBarAnimation(-1, required, _winCountAtCurrentLevel == 0);
    LevelBar->ResetFillImage();
    RematchOptionsExpired.Raise();
}

void GameOverPanel::OnHomeButtonClicked() {
    Logger.Info("Home button clicked.");
    SetWaysOutInteractable(false);
    _homeButtonClicked = true;
    _continueButtonClicked = false;
    CancelContinueTimeout();
    // The flag is read when the delay ends, not at the click. With the offer already over the
    // event goes out directly; otherwise the bar plays its loss first and
    // OnLevelBarAnimationFinished raises it.
    const auto leave = [this] { _timeIsUp ? HomeButtonClicked.Raise() : OnCountDownFinished(); };
    // Closing the panel within the 0.3 seconds destroys the guard object and so drops the call.
    CoroutineController::DoAfterGivenTime(ButtonDelay, WhileAlive(_opening.get(), leave));
}

void GameOverPanel::OnContinueButtonClicked() {
    Logger.Info("Continue button clicked.");
    SetWaysOutInteractable(false);
    _homeButtonClicked = false;
    _continueButtonClicked = true;
    Hide(RematchButtonElement());
    CoroutineController::DoAfterGivenTime(ButtonDelay, WhileAlive(_opening.get(), [this] { OnCountDownFinished(); }));
}

// Videos

void GameOverPanel::OnRematchRewardedAdFinished(RewardedVideoResult result) {
    if (result != RewardedVideoResult::Watched)
        return;
    PlayerData& player = PlayerData::Instance();
    // Stored before the event goes out, so that its listeners find the win counted.
    player.SetWinCountAtCurrentLevel(player.WinCountAtCurrentLevel() + 1);
    Logger.Debug("Rewarded ad watched, bonus win count ");
    ContinueButtonClicked.Raise(true);
}

void GameOverPanel::OnMultiplyRewardedAdFinished(RewardedVideoResult result) {
    if (result != RewardedVideoResult::Watched)
        return;
    Hide(MultiplyButtonElement());
    // Credits the added coins first, so that CountToBalance below runs up to the new balance.
    const int multiplier = CoinMultiplicationCalculations();
    EarnedCoinBehaviour->UpdateCurrency(_earnedCoinAmount, _earnedCoinAmount * static_cast<float>(multiplier));

    const bool multipliesScore = GameConfig::Instance().MultiplyEarnedScore;
    const bool connected = _initiallyHasConnected && InternetConnectionController::HasConnection();
    // A reference into the record, so clearing it below changes both what the event carries and
    // what the record keeps.
    int& points = Params().MatchStatistics.LeagueScore;
    if (LeaguesEnabled() && multipliesScore && EarnedLeaguePointBehaviour && connected)
        EarnedLeaguePointBehaviour->UpdateCurrency(static_cast<float>(points), static_cast<float>(points * multiplier));
    CountToBalance();

    if (!_initiallyHasConnected)
        points = 0;
    // The event carries the amounts before multiplication, with the multiplier beside them.
    if (multipliesScore)
        RewardMultiplied.Raise(Params().EarnedCoinAmount, points, multiplier);
}

int GameOverPanel::CoinMultiplicationCalculations() {
    const int multiplier = GameConfig::Instance().RewardedCoinMultiplier;
    // The earned coins count as credited already, so only the rest is added: 30 coins at a
    // multiplier of 3 add 60, for 90 in all.
    GameController::Instance()->AddCoin(_earnedCoinAmount * static_cast<float>(multiplier - 1));
    return multiplier;
}

// Popups

void GameOverPanel::AllPopupsClosed() {
    ToggleBanner(true);
}

void GameOverPanel::OnPopupOpening(const std::string& contentType) {
    Logger.Debug("Popup opening " + contentType);
    // The ways out stay locked while this popup is open; OnPopupClosed frees them.
    if (contentType == "UnlockPopup")
        SetWaysOutInteractable(false);
}

void GameOverPanel::OnPopupClosed(const std::string& contentType) {
    Logger.Debug("Popup closed " + contentType);
    const bool isLevelUpPopup = contentType == "LootBoxPopup" || contentType == "UnlockPopup";
    if (isLevelUpPopup)
        ShowButtonsAfterLevelUp();
    if (isLevelUpPopup || contentType == "EnergyPopup")
        SetWaysOutInteractable(true);
    if (contentType == "UnlockPopup") {
        _levelingUpStarted = false;
        CountToBalance();
    }
}

} // namespace Game
