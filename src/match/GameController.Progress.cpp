/*
 * Keeps the player's coins, works out rewards, follows level changes and marks where a session
 * begins and ends. PlayerData holds the lasting values; the methods here change them first and
 * then raise an event for listeners. Level changes only set flags for prompts, which are shown
 * later on the way to the menu. A session is closed by the panel manager's event, when either kind
 * of main menu opens.
 */
#include "match/GameController.h"

#include "data/PlayerData.h"
#include "framework/NumberExtensions.h"
#include "match/flow/LevelProgress.h"
#include "match/flow/SpecialOffers.h"
#include "progression/upgrades/UpgradeCalculations.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/params/MainMenuPanelParams.h"
#include "services/rating/RateUsController.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

void GameController::AddCoin(float amount) {
    // A single NaN would turn the whole balance into NaN, and no later sum could bring it back.
    if (std::isnan(amount)) {
        _log.Error("An amount that is not a number was not added to the coins.");
        return;
    }
    PlayerData& player = PlayerData::Instance();
    player.SetCurrencyAmount(player.CurrencyAmount() + std::abs(amount));
    CoinAdded.Raise(std::abs(amount));
}

void GameController::RemoveCoin(float amount) {
    if (std::isnan(amount)) {
        _log.Error("An amount that is not a number was not taken from the coins.");
        return;
    }
    PlayerData& player = PlayerData::Instance();
    player.SetCurrencyAmount(player.CurrencyAmount() - std::abs(amount));
    // Carries the amount asked for as a positive number, whatever the sign of the argument: -5 is
    // reported as 5.
    CoinRemoved.Raise(std::abs(amount));
}

// Grows with the square of the level. Level 4 with a growth of 0.5 and a base of 10 gives (16 *
// 0.5 * 0.5 + 1) * 10 = 50 coins; level 0 gives the base alone. The income upgrade comes before
// the rounding, and the limit on coins comes last.
float GameController::CalculateCoinRewardForWin(int level) {
    const GameConfig& config = GameConfig::Instance();
    const float growth =
        UpgradeController::Initialized() ? config.EarnedCoinMultiplier() : config.CoinRankMultiplier.Value();
    const float base = config.NewUpgradeSystemEnabled ? static_cast<float>(config.NewUpgradeSystemEarnedBaseCoin)
                                                      : std::trunc(config.BaseCoin.Value());
    const float rank = static_cast<float>(level);

    // The last two factors cancel out, but their rounding decides the rewards that end on half a coin.
    float earned = (rank * rank * 0.5f * growth + 1.0f) * base * 0.2f * 5.0f;
    if (UpgradeController::Initialized())
        earned = UpgradeCalculations::ApplyIncomeUpgrade(earned, UpgradeController::GetPlayerUpgrades().IncomeLevel);
    return NumberExtensions::BoundedCoins(Math::Round(earned));
}

// Multiplies the win reward after it has been rounded and bounded, so the product has to be
// bounded once more.
float GameController::CalculateCoinRewardForLevelUp(int level) {
    return NumberExtensions::BoundedCoins(CalculateCoinRewardForWin(level) *
                                          GameConfig::Instance().LeagueRewardMultiplier);
}

int GameController::GetRequiredWinCountForLevel(int level) {
    return LevelProgress::RequiredWins(level);
}

void GameController::ResetWinStreak() {
    PlayerData::Instance().SetCurrentWinStreak(0);
    PlayerData::Instance().SetQuestWinStreak(0);
    // Raised even if both streaks were already 0.
    StreakLost.Raise();
}

void GameController::OnLevelUp() {
    const GameConfig& config = GameConfig::Instance();
    PlayerData& player = PlayerData::Instance();
    // Leaving here also skips the scheduling of special offers below.
    if (!config.ShowInMainMenu)
        return;
    // Until the prompt has been shown once, reaching RateUsLevel is enough. Afterwards level
    // changes are counted, and with a step of 3 the prompt falls due at counts 3, 6 and 9. A step
    // of 0 means it does not come back, and testing for it first also avoids a division by zero.
    if (player.RateUsDisplayed()) {
        const int trials = Orvanta::RateUsController::RateUsTotalTrialCount() + 1;
        Orvanta::RateUsController::SetRateUsTotalTrialCount(trials);
        const int step = Orvanta::RateUsController::Instance().RateUsTotalPlayCount;
        if (step != 0 && trials % step == 0)
            player.SetShowRateUs(true);
    } else if (player.Level() >= config.RateUsLevel) {
        player.SetShowRateUs(true);
    }
    SpecialOffers::ScheduleForLevel();
}

void GameController::StartSession() {
    // Further calls in the same session stop here, so EndSession is subscribed only once.
    if (std::exchange(_isInSession, true))
        return;
    if (const Ref<PanelManager> panels = Nav::Panel())
        panels->Opened.Subscribe(this, &GameController::EndSession);
}

void GameController::EndSession(const std::string& openedContentType) {
    // Called for each panel that opens; anything but a main menu leaves the session running.
    if (openedContentType != MainMenuPanelParams::Type && openedContentType != NewUSMainMenuPanelParams::Type)
        return;
    Nav::Panel()->Opened.Unsubscribe(this, &GameController::EndSession);
    _isInSession = false;
    SessionCompleted.Raise();
}

SharedPanelParams GameController::GetMainMenuPanelParams(int bonusCoinAmount) {
    const PlayerData& player = PlayerData::Instance();
    if (!GameConfig::Instance().NewUpgradeSystemEnabled)
        return MainMenuPanelParams(player.Level(), player.WinCountAtCurrentLevel(), bonusCoinAmount);
    const std::vector<UpgradeData> rows =
        UpgradeController::EnumerateNewUpgrades(UpgradeController::GetPlayerUpgrades(), false);
    return NewUSMainMenuPanelParams(rows, player.Level(), player.WinCountAtCurrentLevel(), bonusCoinAmount);
}

} // namespace Game
