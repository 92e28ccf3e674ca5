/*
 * Listens to the game's events and reports them, with their parameters, through the base class's
 * `Report`. Subscribing takes two steps: `Initialize` hooks up the sources for play and progress
 * at once, and `SubscribeWhenInitialized` adds the customization and the screen managers after the
 * game's base controller has started. The base's `_isInitialized` and this class's
 * `_isWatchingScreens` record which step has been taken, and `Destroy` undoes just those. The
 * handlers store nothing: they combine what the event brings with what the player's data and the
 * controllers hold at that moment.
 */
#include "services/analytics/AnalyticsController.h"

#include "data/PlayerData.h"
#include "data/models/UpgradeData.h"
#include "match/GameBaseController.h"
#include "match/GameController.h"
#include "match/MatchStatistics.h"
#include "progression/customization/CustomizationController.h"
#include "progression/quests/QuestController.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/elements/StarterPackButtonElement.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/OverlayManager.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/PopupManager.h"

namespace Game {

using namespace Engine;
using Orvanta::AnalyticsParameters;

namespace {

// Both limits are multiples of `CategorySize`, so the last closed category ends exactly at the
// limit: 46 to 50 for leagues and 86 to 90 for durations. Anything above falls into one open
// category, ">50" or ">90".
constexpr int MaxLeague = 50;
constexpr int MaxDuration = 90;
constexpr int CategorySize = 5;

// A missing item gives an empty text, so that the match report still carries its key.
std::string DescriptionOf(const Ref<CustomizationItemData>& item) {
    return item ? item->Description : std::string();
}

} // namespace

// The guard has to read `_isInitialized` before the base runs, because the base's `Initialize` is
// what sets it. A controller that does not exist yet is passed over, and calling this again does
// not pick it up unless `Destroy` has run in between.
void AnalyticsController::Initialize() {
    if (_isInitialized)
        return;
    OrvAnalyticsController::Initialize();
    PlayerData::Stats()["Level"].Changed.Subscribe(this, &AnalyticsController::OnLevelChanged);
    if (const Ref<GameController> game = GameController::TryInstance())
        game->MatchFinished.Subscribe(this, &AnalyticsController::OnMatchFinished);
    if (const Ref<QuestController> quests = QuestController::TryInstance())
        quests->QuestCompleted.Subscribe(this, &AnalyticsController::OnQuestCompleted);
    StarterPackButtonElement::Clicked.Subscribe(this, &AnalyticsController::OnStarterPackButtonElementClicked);
    UpgradeController::OnUpgraded.Subscribe(this, &AnalyticsController::OnStatUpgrade);
    TutorialController::StepCompleted.Subscribe(this, &AnalyticsController::OnTutorialCompleted);
    // The callback may run long after this call, so it checks `self` before using it.
    // `SubscribeWhenInitialized` then checks the flags itself.
    const Ref<Object> self = this;
    Orvanta::GameBaseController::DoAfterInitialized([self] {
        if (self)
            static_cast<AnalyticsController&>(*self).SubscribeWhenInitialized();
    });
}

void AnalyticsController::SubscribeWhenInitialized() {
    // After a `Destroy` the first test fails and leaves `_isWatchingScreens` untouched. The
    // exchange lets one call through, so two pending callbacks, from an `Initialize`, `Destroy`,
    // `Initialize` sequence, cannot subscribe twice and double the reports.
    if (!_isInitialized || std::exchange(_isWatchingScreens, true))
        return;
    if (const Ref<CustomizationController> customization = CustomizationController::TryInstance())
        customization->ItemUnlocked.Subscribe(this, &AnalyticsController::OnItemUnlocked);
    if (const Ref<Orvanta::PanelManager> panels = Orvanta::Nav::Panel())
        panels->Opened.Subscribe(this, &AnalyticsController::OnPanelOpened);
    if (const Ref<Orvanta::PopupManager> popups = Orvanta::Nav::Popup())
        popups->Opened.Subscribe(this, &AnalyticsController::OnPopupOpened);
    if (const Ref<Orvanta::OverlayManager> overlays = Orvanta::Nav::Overlay())
        overlays->Opened.Subscribe(this, &AnalyticsController::OnOverlayOpened);
}

// Mirrors both subscription steps; a handler added to either one needs its counterpart here.
void AnalyticsController::Destroy() {
    if (!_isInitialized)
        return;
    PlayerData::Stats()["Level"].Changed.Unsubscribe(this, &AnalyticsController::OnLevelChanged);
    if (const Ref<GameController> game = GameController::TryInstance())
        game->MatchFinished.Unsubscribe(this, &AnalyticsController::OnMatchFinished);
    if (const Ref<QuestController> quests = QuestController::TryInstance())
        quests->QuestCompleted.Unsubscribe(this, &AnalyticsController::OnQuestCompleted);
    StarterPackButtonElement::Clicked.Unsubscribe(this, &AnalyticsController::OnStarterPackButtonElementClicked);
    UpgradeController::OnUpgraded.Unsubscribe(this, &AnalyticsController::OnStatUpgrade);
    TutorialController::StepCompleted.Unsubscribe(this, &AnalyticsController::OnTutorialCompleted);
    // Skipped when the game had not finished starting, since nothing was subscribed then. Clearing
    // the flag lets a later `Initialize` watch the screens again.
    if (std::exchange(_isWatchingScreens, false)) {
        if (const Ref<CustomizationController> customization = CustomizationController::TryInstance())
            customization->ItemUnlocked.Unsubscribe(this, &AnalyticsController::OnItemUnlocked);
        if (const Ref<Orvanta::PanelManager> panels = Orvanta::Nav::Panel())
            panels->Opened.Unsubscribe(this, &AnalyticsController::OnPanelOpened);
        if (const Ref<Orvanta::PopupManager> popups = Orvanta::Nav::Popup())
            popups->Opened.Unsubscribe(this, &AnalyticsController::OnPopupOpened);
        if (const Ref<Orvanta::OverlayManager> overlays = Orvanta::Nav::Overlay())
            overlays->Opened.Unsubscribe(this, &AnalyticsController::OnOverlayOpened);
    }
    OrvAnalyticsController::Destroy();
}

// Sends one event with the result, the human player's actions, the worn items and the player's
// progress. The player's level goes out as the league: level 12 is sent as 12 and also in the
// category from 11 to 15.
void AnalyticsController::OnMatchFinished(const MatchStatistics& statistics) {
    const PlayerData& player = PlayerData::Instance();
    const int level = player.Level();
    // May be null, in which case the shoot and slide counts are sent as 0.
    const PlayerStatistics* human = statistics.GetHumanPlayerStatistics();
    std::string jersey, hat, ball;
    if (const Ref<CustomizationController> customization = CustomizationController::TryInstance()) {
        jersey = DescriptionOf(customization->GetCustomizationItem<UniformItemData>(player.CurrentUniform()));
        hat = DescriptionOf(customization->GetCustomizationItem<HatItemData>(player.CurrentHat()));
        ball = DescriptionOf(customization->GetCustomizationItem<BallItemData>(player.CurrentBall()));
    }
    Report("GameEnd", {{"league", level},
                       {"leagueCategory", Categorize(level, MaxLeague, CategorySize)},
                       {"matchResult", Orvanta::Member(statistics.MatchResult)},
                       {"duration", statistics.PassedTime},
                       {"durationCategory", Categorize(statistics.PassedTime, MaxDuration, CategorySize)},
                       {"match", player.PlayedMatchCount()},
                       {"shootCount", human ? human->Shoot : 0},
                       {"slideCount", human ? human->Slide : 0},
                       {"stadium", statistics.Stadium},
                       {"leagueMatch", player.CurrentLeagueMatchCount()},
                       {"leagueWinCount", player.WinCountAtCurrentLevel()},
                       {"jerseyID", jersey},
                       {"hatID", hat},
                       {"ballID", ball},
                       {"coin", player.CurrencyAmount()}});
}

// Takes the level from the player's data when the handler runs, as the event itself brings no
// value.
void AnalyticsController::OnLevelChanged() {
    const int level = PlayerData::Instance().Level();
    Report("LeagueComplete", {{"leagueCategory", Categorize(level, MaxLeague, CategorySize)}, {"league", level}});
}

void AnalyticsController::OnQuestCompleted(QuestProgress& quest) {
    Report("QuestComplete", {{"questID", quest.Id}});
}

// The event's name is built from the upgrade's id, so an id "Speed" would be reported as
// "SpeedUpgrade", and changing an id changes the event. Price and level are those of the step just
// reached.
void AnalyticsController::OnStatUpgrade(const UpgradeData& /*upgradedFrom*/, const UpgradeData& upgradedTo) {
    Report(upgradedTo.UpgradeId + "Upgrade", {{"price", upgradedTo.Price}, {"level", upgradedTo.Level}});
}

void AnalyticsController::OnItemUnlocked(Ref<CustomizationItemData> item) {
    if (!item)
        return;
    const Ref<CustomizationController> customization = CustomizationController::TryInstance();
    // Without the customization controller the unlock is still reported, at a cost of 0.
    const int cost = customization ? customization->GetItemTierPrice(item->Tier) : 0;
    Report("SkinUnlock", {{"skinID", std::string(ToString(item->ItemType)) + " " + item->Description},
                          {"cost", cost},
                          {"tier", "Tier " + std::to_string(static_cast<int>(item->Tier))}});
}

// The texts must equal the content types that the panel manager raises; a renamed panel would
// silently stop being reported. Other panels are ignored.
void AnalyticsController::OnPanelOpened(const std::string& contentType) {
    if (contentType == "CustomizationPanel")
        Report("ShopScreen");
    else if (contentType == "UpgradePanel")
        Report("UpgradeScreen");
}

void AnalyticsController::OnPopupOpened(const std::string& contentType) {
    if (contentType == "LeaderboardPopup")
        Report("LeaderboardScreen");
}

// Two overlays count as the same profile screen.
void AnalyticsController::OnOverlayOpened(const std::string& contentType) {
    if (contentType == "PlayerInfoOverlay" || contentType == "PlayerInfoUpgradesOverlay")
        Report("ProfileScreen");
}

void AnalyticsController::OnStarterPackButtonElementClicked() {
    Report("SpecialOffer");
}

void AnalyticsController::OnTutorialCompleted(TutorialElement& tutorial) {
    Report("TutorialFunnel", {{"Step", tutorial.Info.Step}});
}

} // namespace Game
