/*
 * Checks the small data records: how items compare and hash, how records read and write JSON, and
 * which model or effect an item hands out before and after the premium shop is initialized.
 */
#include "data/models/CustomizationItemData.h"
#include "data/models/GameUpgrades.h"
#include "data/models/ItemData.h"
#include "data/models/UpgradeBasePrices.h"
#include "data/models/UpgradesMetaData.h"
#include "engine/scene/SceneObject.h"
#include "progression/shop/PremiumShopController.h"
#include "support/EngineTest.h"
#include "support/Held.h"

using namespace Engine;
using namespace Game;

namespace {

using DataModelsTest = EngineTest;

TEST_F(DataModelsTest, AnItemIsKnownByItsTierIdAndKind) {
    EXPECT_EQ(ItemData(5, 2), ItemData(5, 2, 0));
    // Worked through: tier 2 * 397 = 794, 794 ^ id 5 = 799, 799 * 397 = 317203, and ^ type 0
    // leaves it unchanged. The next case takes a tier large enough to overflow, and computes the
    // expected value unsigned because signed overflow is undefined in C++.
    EXPECT_EQ(ItemData(5, 2).GetHashCode(), 317203);
    // The hash wraps around like a 32-bit integer.
    EXPECT_EQ(ItemData(7, 6'000'000, 2).GetHashCode(), static_cast<int>(((6'000'000U * 397U) ^ 7U) * 397U ^ 2U));

    HatItemData hat;
    hat.Id = 5;
    hat.Tier = ItemTier::Tier2;
    EXPECT_TRUE(ItemData(5, 2, 0).Equals(&hat));
    EXPECT_EQ(ItemData(hat), ItemData(5, 2, 0));
    // Each of these differs from the hat in just one part, in turn the type, the tier and the id,
    // so a comparison that skipped one of them would fail here.
    for (const ItemData& other : {ItemData(5, 2, 1), ItemData(5, 3, 0), ItemData(6, 2, 0)})
        EXPECT_FALSE(other.Equals(&hat)) << other.ToJson().ToText();
    EXPECT_FALSE(ItemData(5, 2).Equals(nullptr));

    EXPECT_EQ(ItemData(24, 4, 1).ToJson().ToText(), R"({"Tier":4,"Id":24,"Type":1})");
    // The constructor takes id, tier, type, while the JSON is written as Tier, Id, Type. Reading
    // goes by name, so the keys may come in another order.
    EXPECT_EQ(ItemData::FromJson(Held(Json::Parse(R"({"Id":24,"Type":1,"Tier":4})"))), ItemData(24, 4, 1));
}

TEST_F(DataModelsTest, UpgradeRecordsKeepTheirWireForm) {
    EXPECT_EQ(GameUpgrades(1, 2, 3, 4, 5).ToJson().ToText(), R"({"s":1,"p":2,"a":3,"h":4,"i":5})");
    // Fields absent from the JSON read as 0, so a partial record still loads.
    EXPECT_EQ(GameUpgrades::FromJson(Held(Json::Parse(R"({"i":5,"h":4})"))), GameUpgrades(0, 0, 0, 4, 5));

    const UpgradeBasePrices prices = UpgradeBasePrices::FromJson(Held(Json::Parse(R"({"priceList":[10,20.5,30]})")));
    EXPECT_EQ(prices.Count(), 3);
    EXPECT_EQ(prices[1], 20.5f);
    // An index past the end or below zero gives a price of 0, as does every lookup in an empty
    // list, so callers need no range check of their own.
    EXPECT_EQ(prices[3], 0.0f);
    EXPECT_EQ(prices[-1], 0.0f);
    EXPECT_EQ(UpgradeBasePrices().Count(), 0);
    EXPECT_EQ(UpgradeBasePrices()[0], 0.0f);

    // Neither a missing field nor a missing section is an error: agility comes without a
    // priceFactor and speed is left out altogether, and both read as 0.
    const UpgradesMetaData metaData =
        UpgradesMetaData::FromJson(Held(Json::Parse(R"({"agility":{"effect":0.05},"income":{"priceFactor":2}})")));
    EXPECT_EQ(metaData.Agility.Effect, 0.05f);
    EXPECT_EQ(metaData.Agility.PriceFactor, 0.0f);
    EXPECT_EQ(metaData.Income.PriceFactor, 2.0f);
    EXPECT_EQ(metaData.Speed.Effect, 0.0f);
}

TEST_F(DataModelsTest, SpecialModelsAndEffectsWaitForThePremiumShop) {
    const Template regular("Regular", [](SceneObject&) {});
    const Template special("Special", [](SceneObject&) {});
    BallItemData plainBall;
    plainBall.RegularModel = regular;
    BallItemData specialBall;
    specialBall.RegularModel = regular;
    specialBall.SpecialModel = special;
    HatItemData specialHat;
    specialHat.RegularModel = regular;
    specialHat.SpecialModel = special;
    // A uniform has no regular effect to fall back on, so before the shop is there it gives an
    // empty template.
    UniformItemData uniform;
    uniform.SetEffect = special;

    EXPECT_EQ(specialBall.BallObject(), regular);
    EXPECT_EQ(specialHat.HatPrefab(), regular);
    EXPECT_FALSE(uniform.SpecialEffects());

    // The items are not touched after this, yet their answers change: the choice is made at each
    // call, not when the models are assigned. An item without a special model keeps its regular
    // one.
    Scene::Create("Shop").Add<PremiumShopController>().Initialize();
    EXPECT_EQ(specialBall.BallObject(), special);
    EXPECT_EQ(specialHat.HatPrefab(), special);
    EXPECT_EQ(plainBall.BallObject(), regular);
    EXPECT_EQ(uniform.SpecialEffects(), special);
}

} // namespace
