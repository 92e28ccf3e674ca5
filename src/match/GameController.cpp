/*
 * Starts the game's systems and takes them down again. OnCreate builds the scene from saved data
 * and defers OnInitialize until the base controller reports itself ready; OnInitialize then brings
 * up the systems, opens the menu and settles what the last run left over. The league waits
 * separately for the backend and, if need be, for the player's level. Two switches live in a
 * global RunState rather than in the controller, so static methods can read them without an
 * instance.
 */
#include "match/GameController.h"

#include "services/ads/AdController.h"

#include "backend/OrvGm.h"
#include "backend/promotion/OrvGmCrossPromotion.h"
#include "characters/boids/BoidsController.h"
#include "data/PlayerData.h"
#include "data/migrations/LevelUnlocksMigration.h"
#include "data/migrations/NewUpgradeSystemMigration.h"
#include "engine/text/Localization.h"
#include "framework/JsonCodec.h"
#include "leagues/LeaderboardController.h"
#include "match/SceneController.h"
#include "match/difficulty/DifficultyController.h"
#include "match/flow/LevelProgress.h"
#include "match/flow/MatchEndPanelController.h"
#include "progression/customization/CustomizationController.h"
#include "progression/customization/SetController.h"
#include "progression/energy/EnergyController.h"
#include "progression/lootboxes/LootboxController.h"
#include "progression/quests/QuestController.h"
#include "progression/shop/PremiumShopController.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/upgrades/RewardedUpgradeController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/panels/GameOverPanel.h"
#include "screens/panels/MainMenuPanel.h"
#include "screens/popups/UnlockPopup.h"
#include "services/purchases/IapController.h"
#include "services/push/GamePushNotificationController.h"
#include "services/sound/MasterAudioController.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PanelQueueController.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

// Both ids must belong to game field items, since they are looked up as such and compared with the
// player's unlocked fields.
constexpr int ChristmasStadiumId = 9;
constexpr int HalloweenStadiumId = 10;

/// Only the first start in the season equips it, so that the player can change back.
void GiveSeasonalStadium(int id) {
    // The list of unlocked fields serves as the record that the gift was made, so no separate flag
    // is needed.
    if (PlayerData::Instance().UnlockedFields().Contains(id))
        return;
    CustomizationController& customization = *CustomizationController::Instance();
    const Ref<GameFieldItemData> stadium = customization.GetCustomizationItem<GameFieldItemData>(id);
    customization.UnlockItem(stadium);
    customization.ChangeSelectedItem(stadium, true, false);
}

void LoadBotStats() {
    const GameConfig& config = GameConfig::Instance();
    SceneController& scene = *SceneController::Instance();
    const auto load = [](CharacterStats& stats, const RemoteString& setting) {
        // Falls back on the stats already in place, so a setting that cannot be read leaves the
        // scene's own values standing.
        stats = JsonCodec::Read<CharacterStats>(setting.Table().value_or(Json())).value_or(stats);
    };
    load(scene.EasyBotConfig->BotStats, config.EasyBotConfig);
    // The names differ here: the default bot takes the medium setting.
    load(scene.DefaultBotConfig->BotStats, config.MediumBotConfig);
    load(scene.HardBotConfig->BotStats, config.HardBotConfig);
    load(scene.PlayerStats, config.PlayerConfig);
}

} // namespace

GameController::GameController() = default;
// Defined here and not in the header, because the unique_ptr needs the complete
// RewardedUpgradeController to delete it, and the header only declares that class.
GameController::~GameController() = default;

bool GameController::Terminating() {
    return Global<RunState>().Terminating;
}

bool GameController::BoidsEnabled() {
    return Global<RunState>().BoidsEnabled;
}

void GameController::OnCreate() {
    GameBaseController::OnCreate();
    // The condition is handed over as a function, so the level and the setting are read when it is
    // asked, not at creation.
    Orvanta::OrvGm::CrossPromotion().CrossPromoteAfter(
        [] { return PlayerData::Instance().Level() >= GameConfig::Instance().MenuButtonsDisplayLevel; });
    _rewardedUpgradeController = std::make_unique<RewardedUpgradeController>();
    GamePushNotificationController::Initialize();
    Localization::Applied.Subscribe(this, &GameController::OnLocalizeEvent);
    SceneController::Instance()->SetGameField(PlayerData::Instance().CurrentField());
    SceneController::Instance()->CreateCustomizables();
    LevelUnlocksMigration::Migrate();
    // WhileAlive ties the callback to this controller, which may be gone before the initialisation
    // completes.
    DoAfterInitialized(WhileAlive(this, [this] { OnInitialize(); }));
}

void GameController::OnStart() {
    GameBaseController::OnStart();
    Nav::Panel()->Open("LoadingPanel");
    UnlockPopup::ShopClicked.Subscribe(this, &GameController::OnShopButtonClicked);
    GameOverPanel::CoinRushButtonClicked.Subscribe(this, &GameController::PrepareCoinRush);
}

// The order matters: each system may rely on those before it.
void GameController::OnInitialize() {
    GameConfig& config = GameConfig::Instance();
    PlayerData& player = PlayerData::Instance();

    // Set before the boids controller is initialised below. PrepareMatch reads the setting once
    // more for the first match.
    Global<RunState>().BoidsEnabled = config.BoidsEnabled;
    // Old tutorial progress has to be converted before TutorialController starts and reads it.
    NewUpgradeSystemMigration::MigrateTutorials();
    // From here on CalculateCoinRewardForWin uses the upgrade system's multiplier and the income
    // upgrade, and the menu can list its upgrades.
    UpgradeController::Initialize();
    TutorialController::Initialize();
    if (const Ref<BoidsController> boids = BoidsController::TryInstance())
        boids->Initialize();
    PremiumShopController::Instance()->Initialize();
    MatchEndPanelController::Instance().Initialize();
    PanelQueueController::Instance().Initialize();
    SetController::Initialize();
    // A false return means the thresholds were refused; the start goes on with the defaults.
    if (!LevelProgress::SetRequiredWinThresholds(config.RequiredWinThresholds))
        _log.Error("Required Win Thresholds cannot be updated from Remote Settings, Using the defaults.");
    PlayerData::Stats()["Level"].Changed.Subscribe(this, &GameController::OnLevelUp);
    // Lootboxes are left out altogether when the tap timing ending is on. Otherwise their state is
    // cached first and then asked for.
    if (!config.TapTimingGameOverEnabled) {
        config.CacheLootboxEnabledState();
        if (config.LootboxesEnabled())
            LootboxController::Initialize();
    }
    CustomizationController::Instance()->Initialize();
    DifficultyController::Instance().Initialize();
    if (const Ref<AdController> ads = AdController::Instance())
        ads->StartAd(AdFormat::Banner, "");
    if (config.EnableEnergy)
        EnergyController::Instance()->Initialize();
    // The league depends on the backend, which may be ready later than the rest; the menu does not
    // wait for it.
    OrvGm::DoAfterInitialized([self = Ref(this)] { self->InitializeLeague(); });
    MainMenuPanel::PlayButtonClicked.Subscribe(this, &GameController::OnPlayButtonClicked);

    // Halloween comes first, so if both stadiums are given in one start, the Christmas one is
    // selected last and stays.
    if (config.HalloweenThemeActive)
        GiveSeasonalStadium(HalloweenStadiumId);
    if (config.ChristmasThemeActive)
        GiveSeasonalStadium(ChristmasStadiumId);
    // Comes after the upgrades and the stadiums, so the first menu is built from their final
    // state.
    Nav::Panel()->ChangePanel(GetMainMenuPanelParams(0));
    LoadBotStats();
    if (config.QuestsEnabled)
        QuestController::Instance()->Initialize();

    // A reward that was still on the screen when the last run ended.
    if (player.CoinReward() > 0.0f) {
        AddCoin(player.CoinReward());
        player.SetCoinReward(0.0f);
    }
    // One purchase is enough to set the lasting flag, so later ones in this run need no handler.
    Orvanta::IapController::PurchaseItemSuccessful.SubscribeOnce(
        this, [this](const Orvanta::IapController::LocalProduct&, bool) { OnStorePurchase(); });
    // Nothing in this method fills the code in, so it must have been set before the initialisation
    // gets this far.
    Localization::SetLanguageCode(InitialSystemLanguageCode);
}

void GameController::InitializeLeague() {
    if (!GameConfig::Instance().LeaderboardEnabled)
        return;
    const Ref<LeaderboardController> leagues = LeaderboardController::Instance();
    if (!leagues)
        return;
    leagues->Initialize();
    // Below the required level the league waits for level changes. Once the level is reached, the
    // leaderboards are fetched here only if they are not initialised yet.
    if (!leagues->LevelRequirementMet()) {
        PlayerData::Stats()["Level"].Changed.Subscribe(this, &GameController::OnLevelChanged);
        Orvanta::OrvLeaderboardController::LeaderboardsRefreshed.Subscribe(this, &GameController::ClearLevelUpListener);
    } else if (!leagues->IsInitialized()) {
        leagues->RefreshLeaderboards();
    }
    PlayerData::Instance().SetLeagueReady(leagues->LevelRequirementMet());
}

void GameController::OnLevelChanged() {
    const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance();
    // Stays subscribed after the level is reached, until ClearLevelUpListener hears of refreshed
    // leaderboards. If a refresh brings no answer, the next level change asks again.
    if (!leagues || !leagues->LevelRequirementMet())
        return;
    PlayerData::Instance().SetLeagueReady(true);
    leagues->RefreshLeaderboards();
}

// Removes itself along with the level handler, as later refreshes have nothing left to clear.
void GameController::ClearLevelUpListener() {
    PlayerData::Stats()["Level"].Changed.Unsubscribe(this, &GameController::OnLevelChanged);
    Orvanta::OrvLeaderboardController::LeaderboardsRefreshed.Unsubscribe(this, &GameController::ClearLevelUpListener);
}

void GameController::OnStorePurchase() {
    PlayerData::Instance().SetPurchasedContent(true);
}

void GameController::OnApplicationQuit() {
    // Set before the base class runs, so whatever it sets off already sees that the game is
    // quitting. OnDestroy relies on it too.
    Global<RunState>().Terminating = true;
    GameBaseController::OnApplicationQuit();
}

// Its own subscriptions end with it.
void GameController::OnDestroy() {
    GameBaseController::OnDestroy();
    _log.Error("UnRegisterRegister OnContinueButton");
    SetController::Dispose();
    if (!GameConfig::Instance().TapTimingGameOverEnabled)
        LootboxController::Dispose();
    // The pointer is empty if the controller is destroyed before OnCreate has filled it.
    if (_rewardedUpgradeController)
        _rewardedUpgradeController->Dispose();
    // Sound is disposed of only when this controller goes while the application runs on; during
    // quitting it is left alone.
    if (const Ref<MasterAudioController> sound = MasterAudioController::TryInstance(); sound && !Terminating())
        sound->Dispose();
}

} // namespace Game
