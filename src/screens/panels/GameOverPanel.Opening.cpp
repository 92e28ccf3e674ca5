/*
 * Opens the result screen for a finished match and clears it away at the close. Open resets flags
 * and buttons and subscribes to the events, then copies the result before filling in the bar,
 * coins and league points, since these steps read the copies. A first opening lets the level bar
 * animate and leaves the rest to its events, while a reopened one calls the same handlers itself.
 * Close drops the subscriptions together with the object that owns them.
 */
#include "screens/panels/GameOverPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Layout.h"
#include "framework/OrvLog.h"
#include "match/GameController.h"
#include "progression/energy/EnergyController.h"
#include "screens/elements/ArrowBehaviour.h"
#include "screens/elements/GoalerInfoElement.h"
#include "screens/elements/LevelBarElement.h"
#include "screens/elements/RewardIncrementBehaviour.h"
#include "screens/params/GameOverPanelParams.h"
#include "services/InternetConnectionController.h"
#include "services/ads/OrvAd.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/DynamicCurrencyBehaviour.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Logger{"GameOverPanel", DebugLevels::Debug};

constexpr float PopInSeconds = 0.3f;
constexpr Vec2 CounterSizeWithoutEnergy{0, 40};

} // namespace

void GameOverPanel::OnCreate() {
    if (GameConfig::Instance().TapTimingGameOverEnabled)
        return;
    std::vector<std::string> keys{"First", "Second", "Third"};
    for (const Ref<ArrowBehaviour>& arrow : ArrowBehaviours) {
        // Each draw takes its key out of the list, so no two arrows share one. Draws of 1, 0 and 0
        // hand out Second, First and Third; a fourth arrow would find the list empty.
        const int drawn = Random::Range(0, static_cast<int>(keys.size()));
        arrow->ArrowCoroutine = keys.at(static_cast<size_t>(drawn));
        keys.erase(keys.begin() + drawn);
    }
}

void GameOverPanel::Open(const PanelParams& parameters) {
    const auto& result = parameters.As<GameOverPanelParams>();
    // Copied now because the record's flag turns true once the bar has finished, and
    // StartCoinCounter below needs the value from before that.
    const bool reopened = result.LevelBarAnimationFinished;
    PanelView::Open(parameters);
    SetInitialValues();
    // Has to come before the bar is started, or its first events could find no handler.
    Listen();

    _matchResultsStats = result.MatchStatistics;
    _playerCurrentLevel = result.PlayerCurrentLevel;
    _winCountAtCurrentLevel = result.WinCountAtCurrentLevel;
    PremiumShopButtonContainer->SetActive(reopened);
    ShowLevelBar();
    ShowEarnings();
    ShowLeaguePoints();

    const int diff = ShowResult();
    // With a win, or with no win at this level to lose, there is no rematch to wait for. A loss
    // with two wins leaves this false until OnCountDownFinished runs.
    _timeIsUp = IsWin() || _winCountAtCurrentLevel == 0;
    for (const Ref<SceneObject>& picture : ResultPictures)
        Tween::Scale(*picture, Vec3(1), PopInSeconds);
    if (reopened) {
        // Nothing animates now, so the panel goes through both of the bar's handlers itself: the
        // first hides the buttons, the second shows those that fit the result.
        OnLevelBarAnimationStarted();
        OnLevelBarAnimationFinished(diff);
    } else {
        LevelBar->ApplyResult(diff);
    }

    const Ref<EnergyController> energy = EnergyController::TryInstance();
    EnergyContainer->SetActive(energy && energy->EnergyEnabled());
    if (!EnergyContainer->ActiveSelf()) {
        CurrencyContainer->Owner().Require<AnchoredRect>().SetSizeDelta(CounterSizeWithoutEnergy);
    }
    IsSuccess = false;
    StartCoinCounter(reopened);
    ToggleBanner(true);
}

void GameOverPanel::SetInitialValues() {
    _levelUp = _levelingUpStarted = _timeIsUp = _homeButtonClicked = _continueButtonClicked = false;
    LevelBarCoinRushPlaceHolder->Owner().SetActive(false);
    SetWaysOutInteractable(true);
    for (ButtonElement* button :
         {&*CoinRushButton, &*ContinueButton, &*NextMatchButton, &MultiplyButtonElement(), &RematchButtonElement()})
        Hide(*button, false);
    for (const Ref<SceneObject>& object : {EarnedCoinContainer, WinObject, DrawObject, LoseObjects})
        object->SetActive(false);
    ContinueButton->ContainerRect()->SetAnchoredPosition(ContinueDefaultPosition->AnchoredPosition());
}

void GameOverPanel::Listen() {
    _opening = std::make_unique<Object>();
    // The handlers run on the panel but are registered under the opening's object, so replacing or
    // resetting that object is what drops them. Binding a member pointer keeps virtual dispatch,
    // so a subclass's override gets called.
    const auto listen = [this](auto& event, auto method) {
        event.Subscribe(_opening.get(), std::bind_front(method, this));
    };
    listen(LevelBarElement::LevelBarAnimationStarted, &GameOverPanel::OnLevelBarAnimationStarted);
    listen(LevelBarElement::LevelBarAnimationFinished, &GameOverPanel::OnLevelBarAnimationFinished);
    listen(LevelBarElement::LevelingUp, &GameOverPanel::OnLevelingUp);
    listen(RematchButton->VideoFinished, &GameOverPanel::OnRematchRewardedAdFinished);
    listen(MultiplyCoinButton->VideoFinished, &GameOverPanel::OnMultiplyRewardedAdFinished);
    listen(RewardedButtonWithFillElement::CountDownFinished, &GameOverPanel::OnCountDownFinished);
    listen(Nav::Popup()->Opening, &GameOverPanel::OnPopupOpening);
    listen(Nav::Popup()->Closed, &GameOverPanel::OnPopupClosed);
    listen(Nav::Popup()->AllPopupsClosed, &GameOverPanel::AllPopupsClosed);

    InternetConnectionController::StatusChanged.Subscribe(
        _opening.get(), [this](bool connected) { NoWifiIcon->SetActive(!connected); });
    GameBaseController::ApplicationQuit.Subscribe(_opening.get(), [this] {
        if (!IsWin())
            RematchOptionsExpired.Raise();
    });
}

void GameOverPanel::ShowLevelBar() {
    const PlayerData& player = PlayerData::Instance();
    // A finished bar shows the player's stored level and wins; one still to animate starts from
    // the values before the result.
    if (Params().LevelBarAnimationFinished)
        LevelBar->SetValues(player.Level(), player.WinCountAtCurrentLevel());
    else
        LevelBar->SetValues(_playerCurrentLevel, _winCountAtCurrentLevel);
    LevelBar->Owner().SetActive(true);
}

void GameOverPanel::ShowEarnings() {
    _earnedCoinAmount = Params().EarnedCoinAmount;
    _initiallyHasConnected = InternetConnectionController::HasConnection();
    NoWifiIcon->SetActive(!_initiallyHasConnected);
    EarnedCoinBehaviour->SetEarnedCoin(_earnedCoinAmount);
    if (EarnedCoinText)
        EarnedCoinText->SetText(std::to_string(Math::TruncateToInt(_earnedCoinAmount)));
}

void GameOverPanel::ShowLeaguePoints() {
    // Disabled leagues count as zero points, which hides the league reward and switches to the
    // leagueless pair of coin arrows.
    const int points = LeaguesEnabled() ? _matchResultsStats.LeagueScore : 0;
    const bool multipliesScore = GameConfig::Instance().MultiplyEarnedScore;
    if (points != 0) {
        VictoryPointText->SetText(_initiallyHasConnected ? std::to_string(points) : "_");
        const Ref<OrvAd> ads = OrvAd::TryInstance();
        const bool watchable = ads && ads->IsRewardedVideoWatchable(OrvAd::DefaultAdUnitKey);
        Logger.Error(fmt::format("Video Watchable: {}, Multiply Earned Score: {}, Earned Score: {}",
                                 Text::FromBool(watchable), Text::FromBool(multipliesScore), points));
    }
    VictoryRewardPointContainer->SetActive(points != 0);
    // Negative points still show their container but get no arrow: with -5 the line above gives
    // true and this one false.
    EarnedLeaguePointArrow->SetActive(points > 0 && _initiallyHasConnected && multipliesScore);
    EarnedCoinArrowWithLeague->SetActive(points != 0);
    EarnedCoinLeftArrowLeagueless->SetActive(points == 0);
    EarnedCoinRightArrowLeagueless->SetActive(points == 0);
}

int GameOverPanel::ShowResult() {
    if (IsWin()) {
        BottomGroup->ChildAlignment = Alignment::LowerCenter;
        WinObject->SetActive(true);
        EarnedCoinContainer->SetActive(true);
        RewardText->Owner().SetActive(true);
        Layout::Rebuild(*EarnedCoinContainer);
        // The count is from before the match, so this win is added: with three wins required and
        // two counted, 2 + 1 completes the level.
        _levelUp = _winCountAtCurrentLevel + 1 >= GameController::GetRequiredWinCountForLevel(_playerCurrentLevel);
        return 1;
    }
    const bool isDraw = _matchResultsStats.MatchResult == MatchResultType::Draw;
    BottomGroup->ChildAlignment = Alignment::UpperCenter;
    RewardText->Owner().SetActive(isDraw && LeaguesEnabled());
    (isDraw ? DrawObject : LoseObjects)->SetActive(true);
    RematchUIHandler();
    return -1;
}

void GameOverPanel::StartCoinCounter(bool reopened) {
    const float balance = PlayerData::Instance().CurrencyAmount();
    if (reopened) {
        // No animation of the bar will come to count the earned coins in.
        CurrencyContainer->SetCurrency(balance);
        return;
    }
    // The sum treats the balance as already holding the earned and bonus coins. With 150 in
    // balance, 30 earned and 20 bonus, the counter starts at 100 and runs to 120; CountToBalance
    // brings in the last 30 when the bar has finished.
    const float beforeWin = balance - _earnedCoinAmount;
    CurrencyContainer->SetCurrency(beforeWin - static_cast<float>(Params().BonusCoinAmount));
    CurrencyContainer->UpdateCurrency(beforeWin);
}

void GameOverPanel::Close() {
    PanelView::Close();
    if (GameConfig::Instance().TapTimingGameOverEnabled)
        ToggleBanner(true);
    _opening.reset();
    _homeButtonClicked = false;
    // This delay hangs on its button and not on the opening's object, so it has to be stopped
    // separately.
    CancelContinueTimeout();

    VictoryRewardPointContainer->SetActive(false);
    for (const Ref<GoalerInfoElement>& row : std::exchange(Goalers, {}))
        row->Owner().Destroy();
    Hide(MultiplyButtonElement(), false);
    LevelBar->Owner().SetActive(false);
    Hide(*HomeButtonAfterLevelUp);
    for (const Ref<RewardIncrementBehaviour>& reward : {EarnedCoinBehaviour, EarnedLeaguePointBehaviour}) {
        if (reward && reward->GetOrvNumber())
            reward->GetOrvNumber()->ClearAllAnimations();
    }
    for (const Ref<SceneObject>& picture : ResultPictures) {
        // A pop-in still running would overwrite the zero scale, from which the next opening grows
        // the picture again.
        Tween::KillAll(*picture);
        picture->SetLocalScale(Vec3(0));
    }
    OnClosed();
}

} // namespace Game
