#pragma once

#include "data/models/ItemData.h"
#include "data/player/OrvPlayerData.h"
#include "data/stats/StatTable.h"
#include "progression/quests/DailyQuest.h"

namespace Game {

/// The player's state. Each property is a stat, so a setter clamps to the stat's bounds and the stat store saves it.
/// To follow a change, subscribe by key: `PlayerData::Stats()["Level"].Changed`.
class PlayerData final : public Orvanta::OrvPlayerData {
    using PlayerStats = Orvanta::PlayerStats;
    using TempStats = Orvanta::TempStats;

public:
    /// The id of no item.
    static constexpr int InvalidCustomizationId = -1;

    static PlayerData& Instance();

    /// The stats that are saved. Their keys are a stored format: never respell one.
    static const Orvanta::StatTable& Stats();

    /// The stats that last for one run.
    static const Orvanta::StatTable& TmpStats();

    /// Also gives a new player full energy and a name, and has the handshake set the region.
    void Load() override;

    std::optional<Orvanta::PlayerProfile> PlayerProfile() const override;

    /// The region of the player's regional leaderboard, or without one `PlayerRegion`.
    std::string RankedRegion() const;

    /// The coin balance.
    float CurrencyAmount() const { return PlayerStats::Get<float>("CurrencyAmount"); }
    void SetCurrencyAmount(float value);

    /// The balance that the premium shop shows, which may lag behind; 0 is refilled from the real one.
    float PremiumShopDisplayCoins();
    void SetPremiumShopDisplayCoins(float value) { _premiumShopDisplayCoins = value; }

    /// Free coin videos watched today; reading it on a later local date starts the count anew.
    int UsedDailyFreeCount();
    void SetUsedDailyFreeCount(int value) { PlayerStats::Set("DailyFreeUsed", value); }

    /// The stored daily quest: none for the empty default, and for a text that is not a daily quest of known tasks.
    std::optional<Game::DailyQuest> DailyQuest() const;
    void SetDailyQuest(const Game::DailyQuest& quest);

    // Profile and progress

    /// The player's level has reached the league requirement.
    bool LeagueReady() const { return PlayerStats::Get<bool>("LeagueReady"); }
    void SetLeagueReady(bool value) { PlayerStats::Set("LeagueReady", value); }

    /// Display name; replaced by a generated name at load.
    std::string PlayerName() const { return PlayerStats::Get<std::string>("PlayerName"); }
    void SetPlayerName(const std::string& value) { PlayerStats::Set("PlayerName", value); }

    /// A country code is two or three letters. A longer text is none, and it would go back with every later request.
    static constexpr size_t MaxRegionLength = 8;

    /// Country code; taken from the backend handshake.
    std::string PlayerRegion() const { return PlayerStats::Get<std::string>("PlayerRegion"); }
    void SetPlayerRegion(const std::string& value) { PlayerStats::Set("PlayerRegion", value); }

    /// Player level.
    int Level() const { return PlayerStats::Get<int>("Level"); }
    void SetLevel(int value) { PlayerStats::Set("Level", value); }

    /// Wins collected towards the next level.
    int WinCountAtCurrentLevel() const { return PlayerStats::Get<int>("WinCountAtCurrentLevel"); }
    void SetWinCountAtCurrentLevel(int value) { PlayerStats::Set("WinCountAtCurrentLevel", value); }

    /// Wins over all time.
    int TotalWinCount() const { return PlayerStats::Get<int>("TotalWinCount"); }
    void SetTotalWinCount(int value) { PlayerStats::Set("TotalWinCount", value); }

    /// Current win streak.
    int CurrentWinStreak() const { return PlayerStats::Get<int>("WinStreakCount"); }
    void SetCurrentWinStreak(int value) { PlayerStats::Set("WinStreakCount", value); }

    /// Win streak counted by the quests.
    int QuestWinStreak() const { return PlayerStats::Get<int>("QuestWinStreakCount"); }
    void SetQuestWinStreak(int value) { PlayerStats::Set("QuestWinStreakCount", value); }

    /// Wins in a row.
    int ConsecutiveWinCount() const { return PlayerStats::Get<int>("ConsecutiveWinCount"); }
    void SetConsecutiveWinCount(int value) { PlayerStats::Set("ConsecutiveWinCount", value); }

    /// Losses in a row.
    int ConsecutiveLoseCount() const { return PlayerStats::Get<int>("ConsecutiveLoseCount"); }
    void SetConsecutiveLoseCount(int value) { PlayerStats::Set("ConsecutiveLoseCount", value); }

    /// Matches played.
    int PlayedMatchCount() const { return PlayerStats::Get<int>("PlayedMatchCount"); }
    void SetPlayedMatchCount(int value) { PlayerStats::Set("PlayedMatchCount", value); }

    /// Matches played in the current league.
    int CurrentLeagueMatchCount() const { return PlayerStats::Get<int>("CurrentLeagueMatchCount"); }
    void SetCurrentLeagueMatchCount(int value) { PlayerStats::Set("CurrentLeagueMatchCount", value); }

    // Settings

    /// Vibration on.
    bool Vibration() const { return PlayerStats::Get<bool>("Vibration"); }
    void SetVibration(bool value) { PlayerStats::Set("Vibration", value); }

    /// Sound on.
    bool Sound() const { return PlayerStats::Get<bool>("Sound"); }
    void SetSound(bool value) { PlayerStats::Set("Sound", value); }

    // Customization

    /// Ids of unlocked balls.
    Orvanta::ObservableList<int>& UnlockedBalls() const { return PlayerStats::GetList<int>("UnlockedBalls"); }

    /// Ids of unlocked stadiums.
    Orvanta::ObservableList<int>& UnlockedFields() const { return PlayerStats::GetList<int>("UnlockedFields"); }

    /// Ids of unlocked hats.
    Orvanta::ObservableList<int>& UnlockedHats() const { return PlayerStats::GetList<int>("UnlockedHats"); }

    /// Ids of unlocked uniforms.
    Orvanta::ObservableList<int>& UnlockedUniforms() const { return PlayerStats::GetList<int>("UnlockedUniforms"); }

    /// Ids of unlocked customization packs.
    Orvanta::ObservableList<std::string>& UnlockedPacks() const {
        return PlayerStats::GetList<std::string>("UnlockedPacks");
    }

    /// Store transactions whose goods have been given, so that a purchase reported again is not given twice.
    Orvanta::ObservableList<std::string>& GrantedTransactions() const {
        return PlayerStats::GetList<std::string>("GrantedTransactions");
    }

    /// Equipped ball.
    int CurrentBall() const { return PlayerStats::Get<int>("CurrentBall"); }
    void SetCurrentBall(int value) { PlayerStats::Set("CurrentBall", value); }

    /// Equipped stadium.
    int CurrentField() const { return PlayerStats::Get<int>("CurrentField"); }
    void SetCurrentField(int value) { PlayerStats::Set("CurrentField", value); }

    /// Equipped hat.
    int CurrentHat() const { return PlayerStats::Get<int>("CurrentHat"); }
    void SetCurrentHat(int value) { PlayerStats::Set("CurrentHat", value); }

    /// Equipped uniform.
    int CurrentUniform() const { return PlayerStats::Get<int>("CurrentUniform"); }
    void SetCurrentUniform(int value) { PlayerStats::Set("CurrentUniform", value); }

    /// Equipped environment.
    int CurrentEnvironment() const { return PlayerStats::Get<int>("CurrentEnvironment"); }

    /// Equipped pack id; empty for none.
    std::string CurrentPack() const { return PlayerStats::Get<std::string>("CurrentPack"); }
    void SetCurrentPack(const std::string& value) { PlayerStats::Set("CurrentPack", value); }

    /// Items whose play-progress unlock is complete.
    Orvanta::ObservableList<ItemData>& ProgressCompletedItems() const {
        return PlayerStats::GetList<ItemData>("ProgressCompletedItems");
    }

    /// Item being unlocked by play.
    int CurrentItemId() const { return PlayerStats::Get<int>("CurrentItemId"); }
    void SetCurrentItemId(int value) { PlayerStats::Set("CurrentItemId", value); }

    /// Its `CustomizationTypes` value.
    int CurrentItemType() const { return PlayerStats::Get<int>("CurrentItemType"); }
    void SetCurrentItemType(int value) { PlayerStats::Set("CurrentItemType", value); }

    /// Its unlock progress in percent.
    int CurrentUnlockPercentage() const { return PlayerStats::Get<int>("CurrentUnlockPercentage"); }
    void SetCurrentUnlockPercentage(int value) { PlayerStats::Set("CurrentUnlockPercentage", value); }

    /// No progress item is left to unlock.
    bool AllProgressItemsUnlocked() const { return PlayerStats::Get<bool>("AllProgressItemsUnlocked"); }
    void SetAllProgressItemsUnlocked(bool value) { PlayerStats::Set("AllProgressItemsUnlocked", value); }

    /// A first progress item was chosen.
    bool GotFirstItemToUnlock() const { return PlayerStats::Get<bool>("GotFirstItemToUnlock"); }
    void SetGotFirstItemToUnlock(bool value) { PlayerStats::Set("GotFirstItemToUnlock", value); }

    /// The first progress item was unlocked.
    bool UnlockedFirstItem() const { return PlayerStats::Get<bool>("UnlockedFirstItem"); }
    void SetUnlockedFirstItem(bool value) { PlayerStats::Set("UnlockedFirstItem", value); }

    /// The first lootbox was opened.
    bool OpenedFirstLootbox() const { return PlayerStats::Get<bool>("OpenedFirstLootbox"); }
    void SetOpenedFirstLootbox(bool value) { PlayerStats::Set("OpenedFirstLootbox", value); }

    // Coins, shop and offers

    /// Coins of an unlock reward not yet claimed; a positive amount is credited when the game controller initialises.
    float CoinReward() const { return PlayerStats::Get<float>("CoinReward"); }
    void SetCoinReward(float value) { PlayerStats::Set("CoinReward", value); }

    /// Local date of the last reset of that count.
    Engine::DateTime LastFreeDailyResetDate() const {
        return PlayerStats::Get<Engine::DateTime>("LastFreeDailyResetyDate");
    }
    void SetLastFreeDailyResetDate(Engine::DateTime value) { PlayerStats::Set("LastFreeDailyResetyDate", value); }

    /// Premium-shop rewarded-ad claims in the current period.
    int RewardAdClaimCount() const { return PlayerStats::Get<int>("DailyAdRewardClaimCount"); }
    void SetRewardAdClaimCount(int value) { PlayerStats::Set("DailyAdRewardClaimCount", value); }

    /// UTC time at which that count is reset.
    Engine::DateTime DailyAdRewardCountRefreshDate() const {
        return PlayerStats::Get<Engine::DateTime>("DailyAdRewardCountRefreshTime");
    }
    void SetDailyAdRewardCountRefreshDate(Engine::DateTime value) {
        PlayerStats::Set("DailyAdRewardCountRefreshTime", value);
    }

    /// UTC end of the premium shop's rewarded-coin cooldown.
    Engine::DateTime RewardCooldownEndDate() const {
        return PlayerStats::Get<Engine::DateTime>("PremiumShopRewardedTimerEndDate");
    }
    void SetRewardCooldownEndDate(Engine::DateTime value) {
        PlayerStats::Set("PremiumShopRewardedTimerEndDate", value);
    }

    /// The player has bought content.
    bool PurchasedContent() const { return PlayerStats::Get<bool>("PurchasedContent"); }
    void SetPurchasedContent(bool value) { PlayerStats::Set("PurchasedContent", value); }

    /// UTC expiry of the displayed starter-pack offer.
    Engine::DateTime StarterPackOfferExpireTime() const {
        return PlayerStats::Get<Engine::DateTime>("LastDisplayedStarterPackRemainingTime");
    }
    void SetStarterPackOfferExpireTime(Engine::DateTime value) {
        PlayerStats::Set("LastDisplayedStarterPackRemainingTime", value);
    }

    // Upgrades

    /// Speed upgrade level.
    int SpeedUpgradeLevel() const { return PlayerStats::Get<int>("SpeedUpgradeLevel"); }
    void SetSpeedUpgradeLevel(int value) { PlayerStats::Set("SpeedUpgradeLevel", value); }

    /// Shooting-power upgrade level.
    int ShootingPowerUpgradeLevel() const { return PlayerStats::Get<int>("ShootingPowerUpgradeLevel"); }
    void SetShootingPowerUpgradeLevel(int value) { PlayerStats::Set("ShootingPowerUpgradeLevel", value); }

    /// Agility upgrade level.
    int AgilityUpgradeLevel() const { return PlayerStats::Get<int>("AgilityUpgradeLevel"); }
    void SetAgilityUpgradeLevel(int value) { PlayerStats::Set("AgilityUpgradeLevel", value); }

    /// Strength upgrade level.
    int StrengthUpgradeLevel() const { return PlayerStats::Get<int>("StrengthUpgradeLevel"); }
    void SetStrengthUpgradeLevel(int value) { PlayerStats::Set("StrengthUpgradeLevel", value); }

    /// Income upgrade level.
    int IncomeUpgradeLevel() const { return PlayerStats::Get<int>("IncomeUpgradeLevel"); }
    void SetIncomeUpgradeLevel(int value) { PlayerStats::Set("IncomeUpgradeLevel", value); }

    /// Matches since the last upgrade (rewarded-upgrade offer).
    int PlayedMatchCountWithoutUpgrade() const { return PlayerStats::Get<int>("PlayedMatchCountWithoutUpgrade"); }
    void SetPlayedMatchCountWithoutUpgrade(int value) { PlayerStats::Set("PlayedMatchCountWithoutUpgrade", value); }

    // Energy, quests, tutorials and migrations

    /// Energy points.
    int Energy() const { return PlayerStats::Get<int>("Energy"); }
    void SetEnergy(int value) { PlayerStats::Set("Energy", value); }

    /// UTC time of the last energy regeneration.
    Engine::DateTime LastEnergyRegenTime() const { return PlayerStats::Get<Engine::DateTime>("LastEnergyRegenTime"); }
    void SetLastEnergyRegenTime(Engine::DateTime value) { PlayerStats::Set("LastEnergyRegenTime", value); }

    /// Times the shoot hint was shown.
    int ShootTutorialHintShowTime() const { return PlayerStats::Get<int>("TackleTutorialHintShowTime"); }
    void SetShootTutorialHintShowTime(int value) { PlayerStats::Set("TackleTutorialHintShowTime", value); }

    /// Times the slide hint was shown.
    int SlideTutorialHintShowTime() const { return PlayerStats::Get<int>("SlideTutorialHintShowTime"); }
    void SetSlideTutorialHintShowTime(int value) { PlayerStats::Set("SlideTutorialHintShowTime", value); }

    /// Ids of completed tutorials.
    Orvanta::ObservableList<std::string>& CompletedTutorials() const {
        return PlayerStats::GetList<std::string>("CompletedTutorials");
    }

    /// The game's rate-us prompt was displayed.
    bool RateUsDisplayed() const { return PlayerStats::Get<bool>("RateUsDisplayed"); }
    void SetRateUsDisplayed(bool value) { PlayerStats::Set("RateUsDisplayed", value); }

    bool LevelUnlocksMigrationComplete() const { return PlayerStats::Get<bool>("LevelUnlockMigrationComplete"); }
    void SetLevelUnlocksMigrationComplete(bool value) { PlayerStats::Set("LevelUnlockMigrationComplete", value); }

    bool NewUpgradeSystemMigrationComplete() const {
        return PlayerStats::Get<bool>("NewUpgradeSystemMigrationComplete");
    }
    void SetNewUpgradeSystemMigrationComplete(bool value) {
        PlayerStats::Set("NewUpgradeSystemMigrationComplete", value);
    }

    bool NewUpgradeSystemTutorialsMigrationComplete() const {
        return PlayerStats::Get<bool>("NewUpgradeSystemTutorialsMigrationComplete");
    }
    void SetNewUpgradeSystemTutorialsMigrationComplete(bool value) {
        PlayerStats::Set("NewUpgradeSystemTutorialsMigrationComplete", value);
    }

    // This run only

    /// Id of the last leaderboard opponent.
    std::int64_t LastMatchedPlayerId() const { return TempStats::Get<std::int64_t>("LastMatchedPlayerId"); }
    void SetLastMatchedPlayerId(std::int64_t value) { TempStats::Set("LastMatchedPlayerId", value); }

    /// The rate-us prompt is due on the way home.
    bool ShowRateUs() const { return TempStats::Get<bool>("ShowRateUs"); }
    void SetShowRateUs(bool value) { TempStats::Set("ShowRateUs", value); }

    /// A special offer is due on the way home.
    bool ShowSpecialOffer() const { return TempStats::Get<bool>("ShowSpecialOffer"); }
    void SetShowSpecialOffer(bool value) { TempStats::Set("ShowSpecialOffer", value); }

    /// Uniform being previewed, -1 none.
    int TryUniformId() const { return TempStats::Get<int>("TryUniformId"); }
    void SetTryUniformId(int value) { TempStats::Set("TryUniformId", value); }

    /// Ball being previewed, -1 none.
    int TryBallId() const { return TempStats::Get<int>("TryBallId"); }
    void SetTryBallId(int value) { TempStats::Set("TryBallId", value); }

    /// Hat being previewed, -1 none.
    int TryHatId() const { return TempStats::Get<int>("TryHatId"); }
    void SetTryHatId(int value) { TempStats::Set("TryHatId", value); }

    /// The first attack of the session is over.
    bool FirstAttackCompleted() const { return TempStats::Get<bool>("FirstAttackCompleted"); }
    void SetFirstAttackCompleted(bool value) { TempStats::Set("FirstAttackCompleted", value); }

    /// Special offers shown in this session.
    int SpecialOfferDisplayCount() const { return TempStats::Get<int>("SpecialOfferDisplayCount"); }
    void SetSpecialOfferDisplayCount(int value) { TempStats::Set("SpecialOfferDisplayCount", value); }

private:
    float _premiumShopDisplayCoins = 0.0f;
};

} // namespace Game
