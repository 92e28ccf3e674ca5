#pragma once

#include "match/MatchStatistics.h"
#include "screens/panels/IHasCurrencyElement.h"
#include "ui/navigation/PanelView.h"

namespace Engine {
class AnchoredRect;
class Label;
class LayoutGroup;
} // namespace Engine

namespace Orvanta {
enum class RewardedVideoResult;
}

namespace Game {

class ArrowBehaviour;
class ButtonElement;
class CoinRushLevelBarPlaceHolderElement;
class DynamicCurrencyBehaviour;
struct GameOverPanelParams;
class GoalerInfoElement;
class LevelBarElement;
class RewardedButtonWithFillElement;
class RewardIncrementBehaviour;

/// The screen after a match. It times its buttons around the level bar's animation, and leaves it to whoever listens
/// to its events to start a match or go home.
class GameOverPanel : public Orvanta::PanelView, public IHasCurrencyElement {
public:
    using RewardMultiplyEvent = Engine::StaticEvent<float, int, int>; ///< Coins, league score, multiplier.

    static inline Engine::StaticEvent<> HomeButtonClicked;
    static inline Engine::StaticEvent<> CoinRushButtonClicked;
    static inline Engine::StaticEvent<bool> ContinueButtonClicked; ///< True for a rematch.
    static inline Engine::StaticEvent<> RematchOptionsExpired;
    static inline RewardMultiplyEvent RewardMultiplied;

    // Buttons
    Engine::Ref<ButtonElement> NextMatchButton;
    Engine::Ref<ButtonElement> ContinueButton; ///< Turns the rematch down.
    Engine::Ref<ButtonElement> HomeButton;
    Engine::Ref<ButtonElement> HomeButtonAfterLevelUp;
    Engine::Ref<ButtonElement> CoinRushButton;
    Engine::Ref<RewardedButtonWithFillElement> RematchButton, MultiplyCoinButton; ///< Each beside a `ButtonElement`.
    Engine::Ref<Engine::AnchoredRect> ContinueDefaultPosition, ContinueTimeUpPosition;
    Engine::Ref<Engine::SceneObject> PremiumShopButtonContainer;

    // The result
    Engine::Ref<Engine::SceneObject> WinObject, DrawObject, LoseObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> ResultPictures; ///< They pop in at the opening.
    Engine::Ref<LevelBarElement> LevelBar;
    Engine::Ref<CoinRushLevelBarPlaceHolderElement> LevelBarCoinRushPlaceHolder;
    std::vector<Engine::Ref<ArrowBehaviour>> ArrowBehaviours; ///< At most three.

    // The reward
    Engine::Ref<DynamicCurrencyBehaviour> CurrencyContainer;
    Engine::Ref<Engine::SceneObject> EnergyContainer;
    Engine::Ref<Engine::LayoutGroup> BottomGroup;
    Engine::Ref<Engine::Label> RewardText;
    Engine::Ref<Engine::SceneObject> EarnedCoinContainer;
    Engine::Ref<Engine::Label> EarnedCoinText; ///< Optional.
    Engine::Ref<RewardIncrementBehaviour> EarnedCoinBehaviour, EarnedLeaguePointBehaviour;
    Engine::Ref<Engine::SceneObject> VictoryRewardPointContainer;
    Engine::Ref<Engine::Label> VictoryPointText;
    Engine::Ref<Engine::SceneObject> EarnedCoinArrowWithLeague, EarnedLeaguePointArrow;
    Engine::Ref<Engine::SceneObject> EarnedCoinLeftArrowLeagueless, EarnedCoinRightArrowLeagueless;
    Engine::Ref<Engine::SceneObject> NoWifiIcon;
    std::vector<Engine::Ref<GoalerInfoElement>> Goalers; ///< Destroyed at the close.

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;
    Engine::Ref<CurrencyBehaviour> GetCurrencyElement() const override;

    void OnHomeButtonClicked();
    void OnContinueButtonClicked();
    void OnCoinRushButtonClicked() { CoinRushButtonClicked.Raise(); }

    /// For `OrvAd::RewardedVideoWatchableStateChanged`: shows the multiply button once there is a video.
    void TripleCoinRewardedVideoWatchableStateListener(const std::string& key, bool watchable);

    void OnCreate() override;

protected:
    /// Offers the rematch, or with no win to lose the next match.
    virtual void RematchUIHandler();
    virtual void AllPopupsClosed();
    /// Shows the buttons that follow a win.
    virtual void MultiplicationUIHandler();
    /// Shows the buttons that follow the rematch offer.
    virtual void RematchTimeUpUIHandler();
    virtual void OnMultiplyRewardedAdFinished(Orvanta::RewardedVideoResult result);
    /// Credits the coins that the video adds, and returns the multiplier.
    virtual int CoinMultiplicationCalculations();

    /// The record of this opening.
    GameOverPanelParams& Params() const;
    bool IsWin() const { return _matchResultsStats.MatchResult == MatchResultType::Win; }
    ButtonElement& MultiplyButtonElement() const;
    ButtonElement& RematchButtonElement() const;

    static void Show(ButtonElement& button);
    static void Hide(ButtonElement& button, bool animate = true);

    /// Gives the rematch offer a head start on that button.
    void ShowAfterContinueTimeout(ButtonElement& button);
    static void ToggleBanner(bool show);

    MatchStatistics _matchResultsStats;
    float _earnedCoinAmount = 0.0f;
    int _winCountAtCurrentLevel = 0; ///< These two from before the result.
    int _playerCurrentLevel = 0;

private:
    // Opening
    void SetInitialValues();
    void Listen();
    void ShowLevelBar();
    void ShowEarnings();
    void ShowLeaguePoints();
    int ShowResult(); ///< Returns the change in wins.
    void StartCoinCounter(bool reopened);

    // From there on
    void OnLevelBarAnimationStarted();
    void OnLevelingUp();
    void OnLevelBarAnimationFinished(int diff);
    void OnWinShown();
    void OnCountDownFinished();
    void OnRematchRewardedAdFinished(Orvanta::RewardedVideoResult result);
    void OnPopupOpening(const std::string& contentType);
    void OnPopupClosed(const std::string& contentType);
    void ShowButtonsAfterLevelUp();
    void SetWaysOutInteractable(bool interactable);
    void CountToBalance();
    static void CancelContinueTimeout();

    static bool LeaguesEnabled();
    static bool OffersCoinRush();

    std::unique_ptr<Engine::Object> _opening; ///< Owns this opening's subscriptions and delays, which so end together.
    bool _initiallyHasConnected = false;
    bool _levelUp = false; ///< The win completes the level, so the buttons wait for its popups.
    bool _levelingUpStarted = false;
    bool _timeIsUp = false;          ///< No rematch offer is pending.
    bool _homeButtonClicked = false; ///< This choice or the next waits for the bar to lose its slice.
    bool _continueButtonClicked = false;
};

} // namespace Game
