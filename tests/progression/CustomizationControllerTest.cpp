/*
 * Checks how customization items are unlocked, priced, drawn and combined into sets, and how packs
 * are listed and described. The small catalogue supplies the items and the shop, while ownership
 * and the worn or tried ids live in the shared PlayerData. Several results depend on what was
 * initialised before: level unlocks happen in Items.Initialize, and premium items can be drawn
 * only after Shop.Initialize. The fixture records each unlock that is announced, so a test can
 * tell a quiet unlock from an announced one.
 */
#include "progression/customization/CustomizationController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/migrations/LevelUnlocksMigration.h"
#include "data/models/ItemProgressDataJsonHelper.h"
#include "data/models/TeamData.h"
#include "progression/customization/SetController.h"
#include "progression/shop/Extensions.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"
#include "support/SmallCatalogue.h"

using namespace Engine;
using namespace Game;
using testing::ElementsAre;

namespace {

class CustomizationControllerTest : public EngineTest, protected SmallCatalogue {
protected:
    CustomizationControllerTest() {
        // Levels 12 and 13 lie side by side, so that a player at 12 shows whether a level counts
        // as soon as it is reached.
        for (const auto& [id, level] : {std::pair{1, 5}, {2, 12}, {3, 13}}) {
            Hat(id)->RequirementType = RequirementType::Level;
            Hat(id)->Level = level;
        }
        Items.ItemUnlocked.Subscribe([this](Ref<CustomizationItemData> item) { _announced.push_back(item->Id); });
    }

    PlayerData& _player = PlayerData::Instance();
    std::vector<int> _announced;
};

TEST_F(CustomizationControllerTest, LevelsUnlockItemsOnlyWithoutLootboxes) {
    _player.SetLevel(12);
    GameConfig::Instance().CacheLootboxEnabledState();
    Items.Initialize();
    // While lootboxes are on, level 12 unlocks nothing and only hat 0, owned from the start, is
    // there.
    EXPECT_THAT(_player.UnlockedHats().Items(), ElementsAre(0));

    GameConfig::Instance().LateInitializeDisableLootBox();
    Items.Initialize();
    // Initialising again without lootboxes catches up on the levels already passed: 5 and 12 are
    // reached, 13 is not.
    EXPECT_THAT(_announced, ElementsAre(1, 2));
    _player.SetLevel(13);
    Items.UnlockItem(Hat(3));
    EXPECT_THAT(_announced, ElementsAre(1, 2, 3));
}

TEST_F(CustomizationControllerTest, TheLevelMigrationRunsOnceAndQuietly) {
    _player.SetLevel(12);
    _player.UnlockedHats().Add(2);
    LevelUnlocksMigration::Migrate();
    _player.SetLevel(13);
    LevelUnlocksMigration::Migrate();
    // The first run adds hat 1 behind hat 2, which is not added twice. The second run, at level
    // 13, does nothing, or hat 3 would be here.
    EXPECT_THAT(_player.UnlockedHats().Items(), ElementsAre(0, 2, 1));
    EXPECT_THAT(_announced, ElementsAre());
}

TEST_F(CustomizationControllerTest, TierPricesAreClampedAndNeverMalformed) {
    // A list with an entry that is not a number, or with a single price, is refused as a whole.
    // Tier 0 therefore costs 1000 and not 7.
    for (const char* prices : {"0,1000,x", "7", ""}) {
        UseRemoteSettings(Json::Object({{"tierPrices", prices}}).ToText());
        Items.Initialize();
        EXPECT_EQ(Items.GetItemTierPrice(ItemTier::Tier0), 1000) << prices;
        EXPECT_EQ(Items.GetItemTierPrice(ItemTier::Tier7), 75000) << prices;
    }
    UseRemoteSettings(R"({"tierPrices":"0, 5, 6"})");
    Items.Initialize();
    // Spaces after the commas are accepted. The tier is the index into the list, so tier 2 takes
    // the third price.
    EXPECT_EQ(Items.GetItemTierPrice(ItemTier::Tier2), 6);
}

TEST_F(CustomizationControllerTest, PremiumItemsAreDrawnOnlyOnceTheShopIsOpen) {
    // The condition lets one hat through, which makes the random draw predictable.
    const auto isBrazilian = [](const HatItemData& hat) { return hat.Id == BrazilId; };
    EXPECT_FALSE(Items.GetRandomCustomizationItem<HatItemData>(isBrazilian));
    Shop.Initialize();
    EXPECT_EQ(Items.GetRandomCustomizationItem<HatItemData>(isBrazilian), Hat(BrazilId));
    // An unknown id falls back to hat 0.
    EXPECT_EQ(Hat(99), Hat(0));
}

TEST_F(CustomizationControllerTest, ASetNeedsAllItsPiecesWornOrTried) {
    std::vector<bool> changes;
    // Subscribes before SetController starts, because its start already reports whether a set is
    // worn.
    SetController::PlayerSetChanged.Subscribe([&](bool isWorn) { changes.push_back(isWorn); });
    Shop.Initialize();
    SetController::Initialize();
    EXPECT_THAT(changes, ElementsAre(false));

    Items.ChangeSelectedItem(Hat(BrazilId), false, false);
    Items.ChangeSelectedItem(Uniform(BrazilId), false, false);
    // Two of three pieces give no bonus. A team below has no ball to show, so hat and uniform are
    // enough for it.
    EXPECT_EQ(SetController::GetPlayerSet().SetBonuses, SetBonuses());
    EXPECT_EQ(SetController::GetTeamSet({.UniformData = Uniform(BrazilId), .HatData = Hat(BrazilId)}).SetName, "br");

    changes.clear();
    // The tried ball completes the set together with the worn hat and uniform; taking it away
    // breaks the set again, hence one change each way.
    _player.SetTryBallId(BrazilId);
    EXPECT_EQ(SetController::GetPlayerSet().SetBonuses.IncomeBonus, 0.5f);
    _player.SetTryBallId(PlayerData::InvalidCustomizationId);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(CustomizationControllerTest, PacksAreListedWithThePlayersRegionFirst) {
    const VipItems group{.RegionalDictionary = {{"BR", {"br"}}, {"JP", {"jp"}}},
                         .NoneRegionalDictionary = {{"santa", {"santa"}}},
                         .RestOfTheWorld = VipPackData{"row"}};
    std::vector<std::string> ids;
    for (const VipPackData* pack : group.GetVipItems("JP"))
        ids.push_back(pack->PackId);
    // Packs without a region come first, then the player's region, the other regions and last the
    // rest of the world.
    EXPECT_THAT(ids, ElementsAre("santa", "jp", "br", "row"));
    EXPECT_EQ(group.GetRegionalItem("FI")->PackId, "row");
    EXPECT_EQ(group.GetVipItemById("jp"), group.GetRegionalItem("JP"));
    // The lookup goes by pack id and respects case; "JP" is only the region's key.
    EXPECT_EQ(group.GetVipItemById("JP"), nullptr);
}

TEST_F(CustomizationControllerTest, TheHeadlineBonusFollowsTheUpgradeSystem) {
    using Extensions::HeadlineBonus;
    const SetBonuses bonuses{.AgilityBonus = 0.1f, .ShootingPowerBonus = 0.2f};
    // The first system names agility although shooting power is larger. The new one shows the
    // shooting power, under the name StrengthBonus.
    EXPECT_EQ(Extensions::GetBonus(bonuses), (HeadlineBonus{"AgilityBonus", 0.1f}));
    UseRemoteSettings(R"({"newUpgradeSystemEnabled":true})");
    EXPECT_EQ(Extensions::GetBonus(bonuses), (HeadlineBonus{"StrengthBonus", 0.2f}));
    EXPECT_EQ(Extensions::GetBonus({}), (HeadlineBonus{"Error", 0}));
}

TEST_F(CustomizationControllerTest, ItemsAreWrittenAsTheBackendListsThem) {
    Uniform(3)->Tier = ItemTier::Tier2;
    // Enums are written as numbers, and the text is compared exactly, so the order of the keys
    // counts too.
    EXPECT_EQ(ItemProgressDataJsonHelper::ConvertListToJson({Uniform(3)}), R"({"Items":[{"Tier":2,"Id":3,"Type":1}]})");
}

} // namespace
