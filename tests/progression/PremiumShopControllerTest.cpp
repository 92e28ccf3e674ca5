/*
 * Checks what a completed store purchase gives the player: coins for coin packs, pieces and a pack
 * id for customization packs, and both for the equipment offer. The tests raise the store's
 * success event by hand through Purchase and then read PlayerData, while `_packsBought` records
 * what the shop announces. The fixture adds a second item group before it initializes the
 * catalogue and the shop. Remote settings are read at different moments, so the tests for coin
 * products call Initialize again after changing them.
 */
#include "data/PlayerData.h"
#include "match/GameController.h"
#include "support/Held.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "support/SmallCatalogue.h"

using namespace Engine;
using namespace Game;
using Orvanta::IapController;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr float OfferCoins = 100000; ///< The default of "psOfferCoin".
constexpr int SecondGroupId = 3;     ///< The pieces of the second group's only pack.

class PremiumShopControllerTest : public ScreenTest, protected SmallCatalogue {
protected:
    PremiumShopControllerTest() {
        // Hat, uniform and ball share one id, so the tests can look for SecondGroupId in each
        // unlocked list.
        VipPackData other{.PackId = "g2_row"};
        for (CustomizationItemData* piece : std::initializer_list<CustomizationItemData*>{
                 Hat(SecondGroupId).Get(), Uniform(SecondGroupId).Get(),
                 Items.GetCustomizationItem<BallItemData>(SecondGroupId).Get()})
            other.Customizations.emplace_back(piece);
        Shop.VipItemGroups.Add(2, {.RestOfTheWorld = other});
        Items.Initialize();
        Shop.Initialize();
        // Records announcements apart from ownership, so a repeated delivery can be shown to
        // announce nothing.
        PremiumShopController::PackBought.Subscribe(
            [this](const VipPackData& pack) { _packsBought.push_back(pack.PackId); });
        // A play session runs, so that a bought pack waits to be worn and its pieces here are only counted.
        GameController::Instance()->StartSession();
        RunFrames(2);
    }

    /// The store's report of a completed purchase of that product.
    static void Purchase(const std::string& productId, bool userInitiated) {
        // The event is static and needs no shop object, so this reaches whatever has subscribed.
        // The same id serves as the general and the store-specific one.
        IapController::LocalProduct product;
        product.Definition = {.Id = productId, .StoreSpecificId = productId};
        IapController::PurchaseItemSuccessful.Raise(product, userInitiated);
    }

    static float Coins() { return PlayerData::Instance().CurrencyAmount(); }

    static std::vector<int> CoinAmounts(const PremiumShopController& shop) {
        std::vector<int> amounts;
        for (const PremiumProduct& product : shop.GetCoinProducts())
            amounts.push_back(product.Metadata.amount);
        return amounts;
    }

    std::vector<std::string> _packsBought;
};

TEST_F(PremiumShopControllerTest, ACoinPackGivesItsCoinsForEveryPurchaseWhoeverStartedIt) {
    Purchase("velotrix_coinpack3", true);
    // The number in the id is a place in the product list counted from 1: the third default
    // product has 500000 coins, and the first, bought next, adds 25000.
    EXPECT_EQ(Coins(), 500000.0f);
    // Approved after a deferral, or reported again by the store after a crash: it was paid for all the same.
    Purchase("velotrix_coinpack1", false);
    EXPECT_EQ(Coins(), 525000.0f);
    Purchase("velotrix_coinpack9", true);
    EXPECT_EQ(Coins(), 525000.0f) << "no such pack";
}

TEST_F(PremiumShopControllerTest, APackOfAnyGroupIsGivenAndItsIdsAreAddedOnce) {
    PlayerData& player = PlayerData::Instance();
    // The player may own hats from the start, so the expected list is this one plus a single new
    // id at the end.
    const std::vector<int> hatsBefore = player.UnlockedHats().Items();
    for (bool userInitiated : {true, false})
        Purchase("g2_row", userInitiated); // bought, then restored
    EXPECT_THAT(player.UnlockedPacks().Items(), ElementsAre("g2_row")) << "a pack of the group not on sale";
    std::vector<int> hats = hatsBefore;
    hats.push_back(SecondGroupId);
    EXPECT_THAT(player.UnlockedHats().Items(), ElementsAreArray(hats));
    // Two deliveries must leave one entry, not two.
    EXPECT_EQ(std::ranges::count(player.UnlockedBalls().Items(), SecondGroupId), 1);
    EXPECT_EQ(Coins(), 0.0f) << "a pack bought by its own id has no coins";
}

TEST_F(PremiumShopControllerTest, AnUnknownGroupFallsBackToTheFirstAndItsOfferIsGivenOnce) {
    // The groups here do not include 7, so the lookup has to fall back instead of returning null.
    UseRemoteSettings(R"({"psEquipmentGroup": 7})");
    ASSERT_NE(PremiumShopController::GetVipItemGroup(), nullptr);
    // Copied before the purchase, because the shop's own EquipmentPack is empty once the offer is
    // owned.
    const PremiumPurchaseProductPack offer = Held(Shop.GetParams().EquipmentPack);
    EXPECT_EQ(offer.id, "velotrix_equipmentoffer1");

    // The first delivery is started by the user and the second is not. Together they must give
    // 100000 coins, not 200000.
    for (int delivery = 0; delivery < 2; ++delivery)
        Purchase("velotrix_equipmentoffer1", delivery == 0);
    EXPECT_THAT(PlayerData::Instance().UnlockedPacks().Items(), ElementsAre("row")) << "the first group's own";
    EXPECT_THAT(_packsBought, ElementsAre("row"));
    EXPECT_EQ(Coins(), OfferCoins) << "an owned offer gives nothing more";
    EXPECT_TRUE(PlayerData::Instance().UnlockedHats().Contains(WorldId));
    EXPECT_FALSE(Shop.GetParams().EquipmentPack) << "and is not offered again";
}

TEST_F(PremiumShopControllerTest, CoinProductsThatCannotBeReadTakeTheDefault) {
    const std::vector<int> defaults{25000, 100000, 500000, 2500000};
    // In turn: text that is no JSON, a number in place of the list, a missing list, an amount that
    // is text and an amount left out. The quotes stay escaped because each text is placed inside a
    // JSON string.
    for (const char* text :
         {R"(not json)", R"({\"Products\": 3})", R"({\"Items\": []})",
          R"({\"Products\": [{\"price\": 1.5, \"amount\": \"many\"}]})", R"({\"Products\": [{\"price\": 1.5}]})"}) {
        SCOPED_TRACE(text);
        UseRemoteSettings(std::string(R"({"premiumProducts": ")") + text + "\"}");
        // The product list is built during Initialize, so new settings need another call.
        Shop.Initialize();
        EXPECT_EQ(CoinAmounts(Shop), defaults);
    }
    UseRemoteSettings(R"({"premiumProducts": "{\"Products\": [{\"price\": 4.99, \"amount\": 7000}]}"})");
    Shop.Initialize();
    EXPECT_THAT(CoinAmounts(Shop), ElementsAre(7000));
    // The settings give no id; it comes from the product's place in the list, starting at 1.
    EXPECT_EQ(Shop.GetCoinProducts()[0].Metadata.id, "velotrix_coinpack1");
}

} // namespace
