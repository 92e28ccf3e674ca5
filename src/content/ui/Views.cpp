/*
 * Ties the names of the game's views to the functions that build them. RegisterViews hands pairs
 * of name and builder to a registry, while AssignBaseViews passes the same kind of pair to Define
 * and keeps the results in fields of the base controller. The builders are passed along as
 * functions and are not called in these lines. The names are plain strings, so the compiler cannot
 * tell when one stops matching the text that is used elsewhere to ask for the view.
 */
#include "coinrush/ui/CoinRushOverPanel.h"
#include "coinrush/ui/CoinRushPanel.h"
#include "content/ui/ViewRegistry.h"
#include "content/ui/views/CoinRushPanelLayouts.h"
#include "content/ui/views/CustomizationPanelLayout.h"
#include "content/ui/views/EnergyPopupLayout.h"
#include "content/ui/views/GameOverPanelLayout.h"
#include "content/ui/views/GeneralInformationPopupLayout.h"
#include "content/ui/views/IDFAAuthorizationOverlayLayout.h"
#include "content/ui/views/InGamePanelLayout.h"
#include "content/ui/views/LanguagePopupLayout.h"
#include "content/ui/views/LeagueViewsLayout.h"
#include "content/ui/views/LoadingPanelLayout.h"
#include "content/ui/views/LootboxPopupLayout.h"
#include "content/ui/views/MainMenuPanelLayout.h"
#include "content/ui/views/OfferPanelLayouts.h"
#include "content/ui/views/OverlayLayouts.h"
#include "content/ui/views/QuestPanelLayout.h"
#include "content/ui/views/RewardPopupLayouts.h"
#include "content/ui/views/ShopPopupLayouts.h"
#include "content/ui/views/TapTimingGameOverPanelLayout.h"
#include "content/ui/views/UpdateRequiredPopupLayout.h"
#include "content/ui/views/UpgradeViewsLayout.h"
#include "leagues/views/LeaderboardPopup.h"
#include "leagues/views/LeaderboardProgressPanel.h"
#include "match/GameBaseUiController.h"
#include "screens/panels/TapTimingGameOverPanel.h"
#include "screens/popups/ClaimRewardPopup.h"
#include "screens/popups/LootboxPopup.h"
#include "screens/popups/RewardAdPopup.h"
#include "screens/popups/UnlockPopup.h"

namespace Game {

// To add a view, include the header that declares its builder and add a line here. The grouping
// into panels, popups and overlays only helps the reader: Add receives nothing but the name and
// the builder.
void RegisterViews(ViewRegistry& views) {
    // Panels
    views.Add("CoinRushOverPanel", BuildCoinRushOverPanel);
    views.Add("CoinRushPanel", BuildCoinRushPanel);
    views.Add("CustomizationPanel", BuildCustomizationPanel);
    views.Add("GameOverPanel", BuildGameOverPanel);
    views.Add("InGamePanel", BuildInGamePanel);
    views.Add("LeaderboardProgressPanel", BuildLeaderboardProgressPanel);
    views.Add("LoadingPanel", BuildLoadingPanel);
    views.Add("MainMenuPanel", BuildMainMenuPanel);
    views.Add("NewUpgradeSystemMainMenuPanel", BuildNewUSMainMenuPanel);
    views.Add("PremiumShopHalloweenPackPanel", BuildPSHalloweenPackPanel);
    views.Add("PremiumShopSantaPackPanel", BuildPSSantaPackPanel);
    views.Add("PremiumShopStarterPackPanel", BuildPSStarterPackPanel);
    views.Add("StarterPackPanel", BuildStarterPackPanel);
    views.Add("QuestPanel", BuildQuestPanel);
    views.Add("TapTimingGameOverPanel", BuildTapTimingGameOverPanel);
    views.Add("UpgradePanel", BuildUpgradePanel);

    // Popups
    views.Add("AlternativeNotEnoughCoinsPopup", BuildAlternativeNotEnoughCoinsPopup);
    views.Add("EnergyPopup", BuildEnergyPopup);
    views.Add("LanguagePopup", BuildLanguagePopup);
    views.Add("LeaderboardPopup", BuildLeaderboardPopup);
    views.Add("LootBoxPopup", BuildLootboxPopup);
    views.Add("RewardedUpgradePopup", BuildRewardedUpgradePopup);
    // The registered name and the builder's name need not agree, so a search for one may not turn
    // up the other. It is the string that identifies the view; renaming the builder leaves it
    // untouched.
    views.Add("OrvRewardPopup", BuildClaimRewardPopup);
    views.Add("RewardAdPopup", BuildRewardAdPopup);
    views.Add("NotEnoughCoinsPopup", BuildNotEnoughCoinsPopup);
    views.Add("PremiumShopPopup", BuildPremiumShopPopup);
    views.Add("UnlockPopup", BuildUnlockPopup);

    // Overlays
    views.Add("AdsNotReadyOverlay", BuildAdsNotReadyOverlay);
    views.Add("IDFAAuthorizationOverlay", BuildIDFAAuthorizationOverlay);
    views.Add("LeaderboardLoadingOverlay", BuildLeaderboardLoadingOverlay);
    views.Add("PlayerInfoOverlay", BuildPlayerInfoOverlay);
    views.Add("PlayerInfoUpgradesOverlay", BuildUpgradesPlayerInfoOverlay);
}

// The registry is const here, so these views are defined without being added to it. None of the
// six names is among those that RegisterViews adds, and the controller's fields are what holds the
// results. Each assignment replaces whatever the field held before.
void AssignBaseViews(const ViewRegistry& views, Orvanta::GameBaseUiController& base) {
    // The view's name is shorter than the field's; the two are independent.
    base.GeneralInformationPopup = views.Define("GeneralInfoPopup", BuildGeneralInformationPopup);
    base.UpdateRequiredPopup = views.Define("UpdateRequiredPopup", BuildUpdateRequiredPopup);
    base.LoadingOverlay = views.Define("LoadingOverlay", BuildLoadingOverlay);
    base.NoInternetOverlay = views.Define("NoInternetOverlay", BuildNoInternetOverlay);
    base.PurchaseSuccessOverlay = views.Define("PurchaseSuccessOverlay", BuildPurchaseSuccessOverlay);
    base.PurchaseFailedOverlay = views.Define("PurchaseFailedOverlay", BuildPurchaseFailedOverlay);
}

} // namespace Game
