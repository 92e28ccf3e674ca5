/*
 * Declares the player's stats as two tables, one for values that are saved and one for values that
 * last only for the run. Each entry fixes a stat's name, type, first value and, for numbers, its
 * range. Both tables are built together inside one global object, and the accessors hand out
 * constant references to it, so callers can read the declarations but not extend them.
 */
#include "data/PlayerData.h"

#include "engine/core/Global.h"

#include <limits>

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

// Upper bounds for stats that have no natural limit of their own.
constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr std::int64_t MaxLong = std::numeric_limits<std::int64_t>::max();
constexpr float MaxFloat = std::numeric_limits<float>::max();

/// The leaderboards that a player can be on at once: one General, one Regional and one League.
constexpr size_t OneBoardOfEachMode = 3;

// Numbers are given as minimum, maximum and default; without a default they start at their minimum.
StatTable SavedStats() {
    StatTable table;

    // Framework
    table.Add<StringStat>("AdjustId", "");
    table.Add<BoolStat>("AdjustIdUpdated", false);
    table.Add<BoolStat>("IsVip", false);
    table.Add<BoolStat>("FirstSession", true);
    table.Add<BoolStat>("Ads", true);
    // The clock is read once, when the table is built, not when the stat is read. The default is
    // therefore the time of the first access to either table in this run.
    table.Add<DateStat>("LastActiveAt", DateTime::UtcNow());
    table.Add<DateStat>("InitialLaunchTime", DateTime::UtcNow());
    table.Add<DateStat>("RateUsGift");
    table.Add<IntStat>("TotalPlayCount", 0, MaxInt);
    table.Add<IntStat>("TotalInterstitialCount", 0, MaxInt);
    table.Add<DateStat>("SubsEndDate");
    table.Add<StringStat>("Receipt", "");
    table.Add<BoolStat>("GameStart", false);
    table.Add<BoolStat>("PushRegistered", false);
    table.Add<BoolStat>("PushSubscribed", false);
    table.Add<BoolStat>("PushAsked", false);
    table.Add<StringStat>("PushToken", "");
    table.Add<StringStat>("OneSignalId", "");
    table.Add<BoolStat>("PushTokenSent", false);
    table.Add<StringStat>("ScheduledPushIds", "");
    table.Add<ListStat<RewardDTO>>("UnclaimedRewards", "");
    // Named when it held every id received.
    table.Add<ListStat<std::string>>("ReceivedRewards", "", OrvPlayerData::RememberedClaims, ListOverflow::KeepNewest);
    table.Add<IntStat>("MergedRewardCount", 0, MaxInt);
    // Limited to three ids. No overflow rule is named, so the default of `ListStat` applies, not
    // the `KeepNewest` used for the received rewards.
    table.Add<ListStat<int>>("LeagueIds", "", OneBoardOfEachMode);
    table.Add<BoolStat>("LeagueReady", false);
    table.Add<BoolStat>("RateUsShown", false);
    table.Add<BoolStat>("IsAttributionUpdated", false);
    table.Add<BoolStat>("IsAdvertisingIdUpdated", false);
    table.Add<StringStat>("ConversionData", "");
    table.Add<StringStat>("AdvertisingId", "");

    // Profile and progress
    table.Add<StringStat>("PlayerName", "PLAYER");
    // The default is the text "NaN", not an empty string, so a check for a region that was never
    // set has to compare with that text.
    table.Add<ShortStringStat>("PlayerRegion", "NaN", PlayerData::MaxRegionLength);
    // Levels count from 1; having no separate default, the stat also starts there.
    table.Add<IntStat>("Level", 1, MaxInt);
    table.Add<IntStat>("WinCountAtCurrentLevel", 0, MaxInt);
    table.Add<IntStat>("TotalWinCount", 0, MaxInt);
    table.Add<IntStat>("WinStreakCount", 0, MaxInt);
    table.Add<IntStat>("QuestWinStreakCount", 0, MaxInt);
    table.Add<IntStat>("ConsecutiveWinCount", 0, MaxInt);
    table.Add<IntStat>("ConsecutiveLoseCount", 0, MaxInt);
    table.Add<IntStat>("PlayedMatchCount", 0, MaxInt);
    table.Add<IntStat>("CurrentLeagueMatchCount", 0, MaxInt);
    table.Add<StringStat>("TeamName", "TEAM");
    // The score may fall below zero. `-MaxFloat` is the lowest float, whereas
    // `numeric_limits<float>::min()` is the smallest positive normal number and would shut out
    // zero and negative scores.
    table.Add<FloatStat>("WinScore", -MaxFloat, MaxFloat, 200.0f);
    table.Add<FloatStat>("OfflineEarnings", 0.0f, MaxFloat);
    table.Add<IntStat>("OfflineWinCount", 0, MaxInt);

    // Settings
    table.Add<BoolStat>("Vibration", true);
    table.Add<BoolStat>("Sound", true);

    // Customization
    table.Add<ListStat<int>>("UnlockedBalls", "[0]");
    table.Add<ListStat<int>>("UnlockedFields", "[0]");
    table.Add<ListStat<int>>("UnlockedHats", "[0]");
    table.Add<ListStat<int>>("UnlockedUniforms", "[0]");
    table.Add<ListStat<std::string>>("UnlockedPacks", "");
    table.Add<IntStat>("CurrentBall", 0, MaxInt);
    table.Add<IntStat>("CurrentField", 0, MaxInt);
    table.Add<IntStat>("CurrentHat", 1, MaxInt);
    table.Add<IntStat>("CurrentUniform", 0, MaxInt);
    table.Add<IntStat>("CurrentEnvironment", 0, MaxInt);
    table.Add<StringStat>("CurrentPack", "");
    table.Add<ListStat<ItemData>>("ProgressCompletedItems", "[]");
    table.Add<IntStat>("CurrentItemId", 0, MaxInt);
    table.Add<IntStat>("CurrentItemType", 0, MaxInt);
    // A percentage, hence the ceiling of 100 where the counters around it have `MaxInt`.
    table.Add<IntStat>("CurrentUnlockPercentage", 0, 100);
    table.Add<BoolStat>("AllProgressItemsUnlocked", false);
    table.Add<BoolStat>("GotFirstItemToUnlock", false);
    table.Add<BoolStat>("UnlockedFirstItem", false);
    table.Add<BoolStat>("OpenedFirstLootbox", false);

    // Coins, shop and offers
    table.Add<FloatStat>("CurrencyAmount", 0.0f, MaxFloat);
    table.Add<FloatStat>("CoinReward", 0.0f, MaxFloat);
    table.Add<IntStat>("DailyFreeUsed", 0, MaxInt);
    // The spelling is part of the stat's name, so code that looks it up must repeat it exactly.
    table.Add<DateStat>("LastFreeDailyResetyDate", DateTime::Now());
    table.Add<IntStat>("DailyAdRewardClaimCount", 0, MaxInt);
    table.Add<DateStat>("DailyAdRewardCountRefreshTime");
    table.Add<DateStat>("PremiumShopRewardedTimerEndDate");
    table.Add<BoolStat>("PurchasedContent", false);
    // Unlike `ReceivedRewards`, this list is given no limit here.
    table.Add<ListStat<std::string>>("GrantedTransactions", "");
    table.Add<DateStat>("LastDisplayedStarterPackRemainingTime");

    // Upgrades
    table.Add<IntStat>("SpeedUpgradeLevel", 0, MaxInt);
    table.Add<IntStat>("ShootingPowerUpgradeLevel", 0, MaxInt);
    table.Add<IntStat>("AgilityUpgradeLevel", 0, MaxInt);
    table.Add<IntStat>("StrengthUpgradeLevel", 0, MaxInt);
    table.Add<IntStat>("IncomeUpgradeLevel", 0, MaxInt);
    table.Add<IntStat>("PlayedMatchCountWithoutUpgrade", 0, MaxInt);

    // Energy, quests, tutorials and migrations
    table.Add<IntStat>("Energy", 0, MaxInt);
    table.Add<DateStat>("LastEnergyRegenTime");
    table.Add<StringStat>("DailyQuest", "");
    table.Add<BoolStat>("TutorialPlayed", false);
    table.Add<IntStat>("TackleTutorialHintShowTime", 0, MaxInt);
    table.Add<IntStat>("SlideTutorialHintShowTime", 0, MaxInt);
    table.Add<ListStat<std::string>>("CompletedTutorials", "");
    table.Add<BoolStat>("RateUsDisplayed", false);
    // The migration flags are false in a new save as well as in an old one not yet migrated, so a
    // flag alone doesn't tell the two apart.
    table.Add<BoolStat>("LevelUnlockMigrationComplete", false);
    table.Add<BoolStat>("NewUpgradeSystemMigrationComplete", false);
    table.Add<BoolStat>("NewUpgradeSystemTutorialsMigrationComplete", false);
    return table;
}

StatTable RunStats() {
    StatTable table;
    table.Add<IntStat>("AbTestId", 0, MaxInt);
    table.Add<IntStat>("AbTestGroup", 0, MaxInt);
    // Takes the whole 64-bit range: `-MaxLong - 1` is the smallest value, spelled as a subtraction
    // because its positive counterpart doesn't fit the type. The default of -1 is given
    // explicitly, as the minimum would otherwise be used.
    table.Add<LongStat>("LastMatchedPlayerId", -MaxLong - 1, MaxLong, -1);
    table.Add<BoolStat>("ShowRateUs", false);
    table.Add<BoolStat>("ShowSpecialOffer", false);
    // Item ids begin at 0, as the unlocked lists show, so the three try-on ids start at -1 to mean
    // no item.
    table.Add<IntStat>("TryUniformId", -1, MaxInt);
    table.Add<IntStat>("TryBallId", -1, MaxInt);
    table.Add<IntStat>("TryHatId", -1, MaxInt);
    table.Add<BoolStat>("FirstAttackCompleted", false);
    table.Add<IntStat>("SpecialOfferDisplayCount", 0, MaxInt);
    return table;
}

// Keeps both tables in one object, so asking for either builds both, the saved one first because
// members are initialized in order of declaration.
struct Tables {
    StatTable Saved = SavedStats();
    StatTable ForRun = RunStats();
};

} // namespace

const StatTable& PlayerData::Stats() {
    return Global<Tables>().Saved;
}

const StatTable& PlayerData::TmpStats() {
    return Global<Tables>().ForRun;
}

} // namespace Game
