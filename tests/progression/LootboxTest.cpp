/*
 * Checks how a loot table turns a tier, a level and the hats already owned into a prize, and how
 * the controller queues that prize as a popup. The fixture fills `Data`, which some tests query
 * directly, while others hand it to a controller through InstallController and then raise
 * level-ups or give boxes. Owned hats, coins and the first-box flag live in the PlayerData
 * singleton, so a step within a test sees what earlier steps left there. Level ranges have to be
 * in `Data` before InstallController runs, because the controller's table is assigned there.
 */
#include "data/PlayerData.h"
#include "engine/device/Network.h"
#include "engine/device/Service.h"
#include "engine/text/Culture.h"
#include "framework/ObservableList.h"
#include "progression/lootboxes/LootboxController.h"
#include "screens/elements/LevelBarElement.h"
#include "screens/popups/LootboxPopup.h"
#include "services/InternetConnectionController.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "support/SwitchedNetwork.h"
#include "ui/navigation/LootboxPopupParams.h"
#include "ui/navigation/Nav.h"

#include <map>

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

/// Hats 11 and 12 in tier 3, hat 21 in tier 2, the coins in tier 0.
class LootboxTest : public ScreenTest {
protected:
    LootboxTest() {
        for (const auto& [id, tier] : {std::pair{11, 3}, std::pair{12, 3}, std::pair{21, 2}})
            AddHat(id, tier);
        // Built without an item, which is how the tests tell coins from hats.
        AddTo(0, std::make_shared<LootableCoin>(LootGrade::Common, nullptr, 0));
        // A known balance, so that the coin prize can be checked as 100 plus its amount.
        PlayerData::Instance().SetCurrencyAmount(100);
    }

    void AddHat(int id, int tier) {
        auto hat = std::make_shared<HatItemData>();
        hat->Id = id;
        hat->Tier = static_cast<ItemTier>(tier);
        hat->Name = "Hat " + std::to_string(id);
        _hats.push_back(hat);
        // The loot entry gets a bare pointer, so the shared pointer kept in `_hats` is what owns
        // the item.
        AddTo(tier, std::make_shared<LootableHat>(LootGrade::Rare, hat.get()));
    }

    void AddTo(int tier, SharedLootable lootable) {
        // At() is used on the tier below, so its entry has to exist first; a second item of the
        // same tier joins the existing list.
        if (!Data.LootablesDictionary.ContainsKey(tier))
            Data.LootablesDictionary.Add(tier, {});
        Data.LootablesDictionary.At(tier).Lootables.push_back(std::move(lootable));
    }

    /// The scene's controller, with `Data` and the level bar's events.
    void InstallController() {
        Scene::Build("Lootboxes", nullptr, [this](SceneObject& root) { root.Add<LootboxController>().Loot = Data; });
        LootboxController::Initialize();
    }

    static void Own(std::vector<int> hats) {
        for (const int id : hats)
            PlayerData::Instance().UnlockedHats().Add(id);
    }

    // Keeps the order of the lootables and writes -1 for one without an item, so {11, -1} would
    // mean hat 11 and then coins.
    static std::vector<int> Ids(const std::vector<SharedLootable>& lootables) {
        std::vector<int> ids;
        for (const SharedLootable& lootable : lootables)
            ids.push_back(lootable->CustomizationItem() ? lootable->CustomizationItem()->Id : -1);
        return ids;
    }

    // Null when no popup is active and also when the active one is of another kind. The object
    // belongs to the navigation, so the tests ask again after each change instead of keeping the
    // pointer.
    static const LootboxPopupParams* Queued() {
        const auto& active = Nav::Popup()->ActiveParams();
        return active ? dynamic_cast<const LootboxPopupParams*>(active.get()) : nullptr;
    }

    LootData Data;

private:
    std::vector<std::shared_ptr<HatItemData>> _hats;
};

TEST_F(LootboxTest, APrizeComesFromTheRolledTierOrElseFromTheTiersBelowAndTheCoinsAreLast) {
    struct Case {
        std::vector<int> Owned;
        int Tier;
        std::vector<int> Prizes;
    };
    // With 11 and 12 owned, tier 3 has nothing left and the search drops to hat 21; with 21 owned
    // too it reaches the coins, -1. Tiers -1 and 7 are not in the table and give the same prizes
    // as tier 3, the highest one there.
    for (const Case& test : {Case{{}, 3, {11, 12}}, Case{{11, 12}, 3, {21}}, Case{{11, 12, 21}, 3, {-1}},
                             Case{{}, 2, {21}}, Case{{}, -1, {11, 12}}, Case{{}, 7, {11, 12}}}) {
        // PlayerData outlives a case, so hats owned in the previous one would otherwise hide
        // prizes here.
        PlayerData::Instance().UnlockedHats().Clear();
        Own(test.Owned);
        EXPECT_EQ(Ids(Data.GetViableLootableFromTier(test.Tier)), test.Prizes) << test.Tier;
    }
    // Tier 0 keeps its entry but has no loot, so with each hat owned the search ends in an empty
    // list.
    Data.LootablesDictionary.At(0).Lootables.clear();
    Own({11, 12, 21});
    EXPECT_TRUE(Data.GetViableLootableFromTier(3).empty());
}

TEST_F(LootboxTest, TheTiersOfALevelAreSortedByTheirThresholds) {
    // Level 3 lies in both ranges and gets the tiers of the first, ordered by 0.6, 0.9, 1.0. Level
    // 6 is in the second range alone, and level 10 is past both.
    Data.LevelRangeTiersList = {{1, 5, {{1.0f, 3}, {0.6f, 1}, {0.9f, 2}}}, {3, 9, {{1.0f, 4}}}};
    std::vector<int> tiers;
    for (const TierEntry& entry : Data.GetTiers(3))
        tiers.push_back(entry.Tier);
    EXPECT_EQ(tiers, (std::vector{1, 2, 3}));
    EXPECT_EQ(Data.GetTiers(6).size(), 1u);
    EXPECT_TRUE(Data.GetTiers(10).empty());
}

TEST_F(LootboxTest, TheItemListsSkipWhatTheTableLacksAndWhatWasOfferedAlready) {
    // Hat is type 0. Tier 9 is missing, hat 99 is not in tier 3, and the coins have no item.
    UseRemoteSettings(
        R"({"itemUnlockProgressList": "[{\"Tier\":3,\"Id\":12,\"Type\":0},{\"Tier\":9,\"Id\":11,\"Type\":0},)"
        R"({\"Tier\":3,\"Id\":99,\"Type\":0},{\"Tier\":0,\"Id\":0,\"Type\":0},{\"Tier\":3,\"Id\":11,\"Type\":0}]"})");
    // The order is that of the settings, 12 before 11, not that of the table.
    EXPECT_EQ(Ids(Data.CreateItemProgressList()), (std::vector{12, 11}));
    // Completing hat 12 without owning it moves it from the progress list to the unclaimed
    // rewards.
    PlayerData::Instance().ProgressCompletedItems().Add(ItemData(12, 3, 0));
    EXPECT_EQ(Ids(Data.CreateItemProgressList()), (std::vector{11}));
    EXPECT_EQ(Ids(Data.GetUnclaimedProgressRewards()), (std::vector{12}));
    // The lookup goes by type and id without a tier; the same id under type 1 finds nothing.
    EXPECT_EQ(Ids({Data.GetLoot(0, 21)}), (std::vector{21}));
    EXPECT_EQ(Data.GetLoot(1, 21), nullptr);

    // A list that does not read takes the default, which sells hat 33 of tier 2.
    AddHat(33, 2);
    UseRemoteSettings(R"({"itemUnlockPricedList": "[{\"Tier\":2,\"Id\":21,\"Type\":0}]"})");
    EXPECT_EQ(Ids(Data.CreateItemPricedList()), (std::vector{21}));
    // The outer settings object is whole; the list inside its string breaks off after the tier.
    UseRemoteSettings(R"({"itemUnlockPricedList": "[{\"Tier\":3"})");
    EXPECT_EQ(Ids(Data.CreateItemPricedList()), (std::vector{33}));
}

TEST_F(LootboxTest, TheRollTakesTheFirstTierWhoseThresholdItIsBelow) {
    // Sorted, the thresholds split the roll at 0.6 and 0.9, so tiers 1, 2 and 3 get shares of 0.6,
    // 0.3 and 0.1. A roll of 0.7 misses 0.6 and takes tier 2.
    Data.LevelRangeTiersList = {{1, 5, {{1.0f, 3}, {0.6f, 1}, {0.9f, 2}}}};
    InstallController();
    std::map<int, int> drawn;
    constexpr int Rolls = 5000;
    for (int roll = 0; roll < Rolls; ++roll)
        ++drawn[LootboxController::GetRandomTier(2)];
    // Has to come before the lookups below, since operator[] would add a missing tier with a count
    // of zero.
    ASSERT_EQ(drawn.size(), 3u);
    // Over 5000 rolls the standard deviation of a share is at most about 0.007, so a margin of
    // 0.03 is rarely exceeded by chance.
    for (const auto& [tier, share] : {std::pair{1, 0.6}, {2, 0.3}, {3, 0.1}})
        EXPECT_NEAR(drawn[tier] / double(Rolls), share, 0.03) << tier;
    // Level 6 is outside the one range; -1 is also a tier that GetViableLootableFromTier accepts.
    EXPECT_EQ(LootboxController::GetRandomTier(6), -1);
}

TEST_F(LootboxTest, OfflineTheBoxAsksForAVideo) {
    SwitchedNetwork& network = InstallService<Network, SwitchedNetwork>(NetworkReachability::NotReachable);
    InternetConnectionController::Initialize();
    InstallController();
    for (const auto& [reachability, enforced] :
         {std::pair{NetworkReachability::NotReachable, true}, {NetworkReachability::ViaLocalAreaNetwork, false}}) {
        network.Value = reachability;
        // Time for the connection controller to take in the new reachability before the box is
        // given.
        RunSeconds(1.05);
        LootboxController::GiveLootbox(3, Data.GetViableLootableFromTier(3).front());
        RunSeconds(0.5);
        ASSERT_TRUE(Queued());
        EXPECT_EQ(Queued()->EnforceAd, enforced);
        // The popup has to be gone before the next round, or Queued() could still return this
        // round's parameters.
        Nav::Popup()->CloseNow();
        RunSeconds(0.5);
    }
}

TEST_F(LootboxTest, TheFirstLootboxIsAtLeastOfTierTwoAndOpensWithoutAVideoOnline) {
    // One tier with threshold 1.0 makes each roll give tier 1, so the tier 2 expected below can
    // come only from the rule for the first box.
    Data.LevelRangeTiersList = {{1, 100, {{1.0f, 1}}}};
    InstallController();
    InternetConnectionController::Initialize();
    PlayerData::Instance().SetLevel(7);
    LevelBarElement::LevelUp.Raise();
    RunSeconds(0.5);
    ASSERT_TRUE(Queued());
    EXPECT_EQ(Queued()->Tier, 2);
    EXPECT_FALSE(Queued()->EnforceAd);
    EXPECT_EQ(Queued()->Lootable->CustomizationItem()->Id, 21);

    std::vector<Ref<CustomizationItemData>> used;
    LootboxPopup::UseClicked.Subscribe([&](Ref<CustomizationItemData> item) { used.push_back(item); });
    Tap("GiftBox");
    Tap("Open");
    EXPECT_TRUE(PlayerData::Instance().OpenedFirstLootbox());
    EXPECT_TRUE(PlayerData::Instance().UnlockedHats().Contains(21));
    // The claim button is not ready at once after opening, so the test waits up to three seconds
    // for it.
    ASSERT_TRUE(RunUntil([] { return CanTap("Claim"); }, 3));
    EXPECT_EQ(TextOf("Title"), "New hat unlocked!");
    Tap("Claim");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]->Id, 21);

    // Once the first is opened, tier 1 stands, and with nothing there the coins are the prize.
    RunSeconds(0.5);
    LevelBarElement::LevelUp.Raise();
    RunSeconds(0.5);
    ASSERT_TRUE(Queued());
    EXPECT_EQ(Queued()->Tier, 1);
    // Tier 1 has no entry in the table, so the search goes on down to the coins of tier 0 although
    // no hat of tier 3 is owned.
    EXPECT_EQ(Queued()->Lootable->CustomizationItem(), nullptr);
    const float coins = LootableCoin::Amount();
    Tap("Open");
    ASSERT_TRUE(RunUntil([] { return CanTap("Claim"); }, 3));
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 100 + coins);
    EXPECT_EQ(TextOf("Title"), Culture::Current().N0(coins) + " COINS!");
    EXPECT_EQ(TextOf("Claim"), "OKAY");
    Tap("Claim");
    ASSERT_EQ(used.size(), 2u);
    // Claiming coins raises UseClicked as well, with an empty item, so subscribers have to allow
    // for that.
    EXPECT_FALSE(used[1]);

    // After this a level-up must not queue a box; the wait that follows lets the claimed popup go
    // first.
    LootboxController::Dispose();
    RunSeconds(0.5);
    LevelBarElement::LevelUp.Raise();
    RunSeconds(0.5);
    EXPECT_FALSE(Queued());
}

TEST_F(LootboxTest, ABoxThatOnlyAVideoOpensCanBeLeftWhileThereIsNone) {
    // Registered without the controller, so EnforceAd is true whatever the connection is.
    Nav::Popup()->Register(LootboxPopupParams(true, 3, Data.GetViableLootableFromTier(3).front()));
    RunSeconds(0.5);
    EXPECT_FALSE(Shows("Open"));
    EXPECT_FALSE(CanTap("OpenWithVideo"));
    // The box can be left by Close after this tap, and leaving it gives no prize.
    Tap("GiftBox");
    Tap("Close");
    RunSeconds(0.5);
    EXPECT_FALSE(Nav::Popup()->ActiveView());
    EXPECT_FALSE(PlayerData::Instance().UnlockedHats().Contains(11));
}

} // namespace
