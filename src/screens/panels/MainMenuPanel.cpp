/*
 * Sets up the menu on each opening and takes its subscriptions back on closing. The layout comes
 * first, because it points the button members at the chosen layout's objects, which
 * ShowFeatureButtons and OnUpdate then use. The choice of layout is kept in a global MenuState, so
 * menus share it and the static AlternativeMenuEnabled can read it. With the alternative menu on,
 * a coroutine and the popup handler keep the banner hidden.
 */
#include "screens/panels/MainMenuPanel.h"

#include "services/ads/GameAdController.h"

#include "backend/promotion/OrvGmCrossPromotion.h"
#include "backend/rewards/OrvRewardsController.h"
#include "characters/input/DragHandler.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/ui/Label.h"
#include "framework/CoroutineController.h"
#include "leagues/LeaderboardController.h"
#include "leagues/views/LeaderboardPopupParams.h"
#include "progression/customization/CustomizationPanelParams.h"
#include "progression/energy/EnergyController.h"
#include "progression/quests/QuestController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/elements/LevelBarElement.h"
#include "screens/params/QuestPanelParams.h"
#include "screens/params/UpgradePanelParams.h"
#include "ui/elements/DynamicCurrencyBehaviour.h"
#include "ui/elements/LayoutBehaviour.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr const char* NoBannersKey = "NoBannersAllowed";
// The player's level from which ShowFeatureButtons runs. MenuButtonsDisplayLevel, which decides
// whether a layout is shown at all, is a separate limit.
constexpr int FeatureButtonsLevel = 3;

struct MenuState {
    bool AlternativeMenuEnabled = false;
};

void HideBanner() {
    if (const Ref<GameAdController> ads = GameAdController::Instance())
        ads->ToggleBannerVisibility(false);
}

/// A banner that was still loading when the menu opened would show itself afterwards.
Routine KeepBannerHidden() {
    // Ten waits that add up to 3.8 s: the banner is hidden at 0.1 s, 0.4 s, 0.7 s and so on, so
    // one that appears in that time is gone again within half a second.
    static constexpr std::array Waits{0.1f, 0.3f, 0.3f, 0.3f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    for (const float wait : Waits) {
        co_await Seconds(wait);
        HideBanner();
    }
}

} // namespace

bool MainMenuPanel::AlternativeMenuEnabled() {
    return Global<MenuState>().AlternativeMenuEnabled;
}

void MainMenuPanel::Open(const Orvanta::PanelParams& parameters) {
    const auto& menu = parameters.As<MainMenuPanelParams>();
    // SetLayout sets this flag only when it gets as far as a layout, so a menu opened below the
    // level limit tries again at its next opening.
    if (!_isLayoutInitialized)
        SetLayout();
    if (AlternativeMenuEnabled()) {
        HideBanner();
        CoroutineController::StartCoroutine(KeepBannerHidden(), NoBannersKey, true);
    }

    OrvGmCrossPromotion::CrossPromotionVisibilityChanged.Subscribe(this, &MainMenuPanel::ShowOffersLayout);
    ShowOffersLayout(OrvGmCrossPromotion::IsCrossPromotionVisible());
    Nav::Popup()->AllPopupsClosed.Subscribe(this, &MainMenuPanel::OnAllPopupsClosed);

    LevelBar->SetValues(menu.PlayerLevel, menu.WinCount);
    LevelBar->Owner().SetActive(true);
    if (PlayerData::Instance().Level() >= FeatureButtonsLevel)
        ShowFeatureButtons();
    if (GameConfig::Instance().TapTimingGameOverEnabled)
        LootBoxImage->SetActive(false);
    DragHandler::Instance()->Toggle(false);
    const Ref<EnergyController> energy = EnergyController::TryInstance();
    EnergyContainer->SetActive(energy && energy->EnergyEnabled());

    PanelView::Open(parameters);
    IsSuccess = false;

    // Only now: enabling the counter makes it jump to the balance.
    if (menu.BonusCoinAmount > 0) {
        // The balance already holds the bonus and is not changed here. With a balance of 500 and a
        // bonus of 50, the counter is set to 450 and then updated to 500.
        const float coins = PlayerData::Instance().CurrencyAmount();
        Currency->SetCurrency(coins - static_cast<float>(menu.BonusCoinAmount));
        Currency->UpdateCurrency(coins);
    }
}

void MainMenuPanel::Close() {
    PanelView::Close();
    // The coroutine is run by the CoroutineController, not by the panel, so without this it could
    // go on hiding the banner on the next panel.
    if (CoroutineController::IsCoroutineRunning(NoBannersKey))
        CoroutineController::StopCoroutine(NoBannersKey);
    OrvGmCrossPromotion::CrossPromotionVisibilityChanged.Unsubscribe(this, &MainMenuPanel::ShowOffersLayout);
    Nav::Popup()->AllPopupsClosed.Unsubscribe(this, &MainMenuPanel::OnAllPopupsClosed);
    LevelBar->Owner().SetActive(false);
    OnClosed();
}

void MainMenuPanel::SetLayout() {
    const GameConfig& config = GameConfig::Instance();
    // Stored before the level check, so the banner rules follow the switch even when no layout is
    // shown.
    const bool alternative = Global<MenuState>().AlternativeMenuEnabled = config.AlternativeMenuEnabled;
    // Both layouts go off before the level check, which leaves a beginner with neither.
    Layouts->DeactivateLayout(ClassicLayout);
    Layouts->DeactivateLayout(AlternativeLayout);
    if (PlayerData::Instance().Level() < config.MenuButtonsDisplayLevel)
        return;

    const unsigned layout = alternative ? AlternativeLayout : ClassicLayout;
    Layouts->ActivateLayout(layout);
    Layouts->FillLayoutObjectReference(layout, "quest", QuestButtonContainer);
    Layouts->FillLayoutObjectReference(layout, "leaderboard", LeaderboardButtonContainer);
    Layouts->FillLayoutObjectReference(layout, "upgrade", UpgradeButton);
    Layouts->FillLayoutObjectReference(layout, "remainingText", RemainingText);
    _isLayoutInitialized = true;
}

void MainMenuPanel::ShowFeatureButtons() {
    const GameConfig& config = GameConfig::Instance();
    // The alternative menu takes the league's switch from the config and needs the upgrades only
    // to be initialized. The classic one asks the controllers, and a league controller that does
    // not exist hides its button.
    if (AlternativeMenuEnabled()) {
        UpgradeButton->SetActive(UpgradeController::Initialized());
        LeaderboardButtonContainer->SetActive(config.LeaderboardEnabled);
    } else {
        UpgradeButton->SetActive(UpgradeController::Enabled());
        const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance();
        LeaderboardButtonContainer->SetActive(leagues && leagues->LeaderboardEnabled());
    }
    QuestButtonContainer->SetActive(config.QuestsEnabled);
}

void MainMenuPanel::ShowOffersLayout(bool crossPromotionVisible) {
    DefaultOffersLayout->SetActive(!crossPromotionVisible);
    CrossPromoOffersLayout->SetActive(crossPromotionVisible);
}

void MainMenuPanel::OnAllPopupsClosed() {
    if (AlternativeMenuEnabled())
        HideBanner();
}

void MainMenuPanel::OnUpdate() {
    const Ref<QuestController> quests = QuestController::TryInstance();
    // A missing controller or a timer below zero shows as 00:00:00, and 3725 s as 01:02:05.
    const TimeSpan left = TimeSpan::FromSeconds(quests ? std::max(quests->CurrentQuestTimer(), 0.0) : 0.0);
    RemainingText->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

void MainMenuPanel::OnLeaderboardButtonClicked() {
    OrvRewardsController::NotifyRewards();
    Nav::Popup()->Register(LeaderboardPopupParams());
}

void MainMenuPanel::OnCustomizationButtonClicked() {
    Nav::Panel()->ChangePanel(CustomizationPanelParams(CustomizationTypes::Hat, 1.0f));
}

void MainMenuPanel::OnQuestButtonClicked() {
    Nav::Panel()->ChangePanel(QuestPanelParams());
}

void MainMenuPanel::OnUpgradeButtonClicked() {
    Nav::Panel()->ChangePanel(UpgradePanelParams(UpgradeController::Enumerate(UpgradeController::GetPlayerUpgrades())));
}

void NewUSMainMenuPanel::Open(const Orvanta::PanelParams& parameters) {
    // Kept before the base opening, so that whatever the opening sets off can already read
    // PanelParams. The same parameters must serve as both types, since the base class reads them
    // as MainMenuPanelParams.
    _panelParams = parameters.As<NewUSMainMenuPanelParams>();
    MainMenuPanel::Open(parameters);
}

} // namespace Game
