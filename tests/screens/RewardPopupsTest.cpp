/*
 * Opens the unlock popup for a level that pays coins and for one that unlocks an item, and checks
 * the balance, the texts and the buttons offered. Coins are paid as the popup opens, so the
 * buttons that close it must leave the balance alone.
 */
#include "data/PlayerData.h"
#include "screens/params/UnlockPopupParams.h"
#include "screens/popups/UnlockPopup.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class RewardPopupsTest : public ScreenTest {
protected:
    RewardPopupsTest() { PlayerData::Instance().SetCurrencyAmount(100); }

    static float Coins() { return PlayerData::Instance().CurrencyAmount(); }
};

TEST_F(RewardPopupsTest, ALevelWithoutAnItemPaysItsCoinsOnceAsThePopupOpens) {
    UseRemoteSettings(R"({"unlockPopupShopEnabled": true})");
    std::vector<CustomizationTypes> shops;
    UnlockPopup::ShopClicked.Subscribe([&](CustomizationTypes type) { shops.push_back(type); });

    Nav::Popup()->Register(UnlockPopupParams(nullptr, 1250, 4));
    RunSeconds(0.5);
    // 100 + 1,250, already there before Claim is tapped; the same figure after the tap shows that
    // it does not pay again.
    EXPECT_EQ(Coins(), 1350);
    EXPECT_EQ(PlayerData::Instance().CoinReward(), 0);
    EXPECT_EQ(TextOf("Title"), "LEVEL 4 COMPLETE!");
    EXPECT_EQ(TextOf("RewardInfo"), "1,250 COINS");
    EXPECT_FALSE(Shows("Use"));
    Tap("Claim");
    RunSeconds(0.5);
    EXPECT_FALSE(Nav::Popup()->ActiveView());
    EXPECT_EQ(Coins(), 1350);

    Nav::Popup()->Register(UnlockPopupParams(nullptr, 50, 5));
    RunSeconds(0.5);
    Tap("ItemShop");
    RunSeconds(0.5);
    // 1,350 + 50: leaving by way of the shop keeps the coins as well.
    EXPECT_EQ(Coins(), 1400);
    EXPECT_EQ(shops, std::vector{CustomizationTypes::Hat});
    EXPECT_FALSE(Nav::Popup()->ActiveView());
}

TEST_F(RewardPopupsTest, AnUnlockedItemIsOfferedForUseWithoutCoinsOrShop) {
    // The popup is given the address of this local object, so the hat must stay alive until the
    // popup has closed.
    HatItemData hat;
    hat.Id = 7;
    std::vector<Ref<CustomizationItemData>> used;
    UnlockPopup::UseClicked.Subscribe([&](Ref<CustomizationItemData> item) { used.push_back(item); });

    Nav::Popup()->Register(UnlockPopupParams(&hat, 0, 2));
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("RewardInfo"), "New hat unlocked!");
    EXPECT_FALSE(Shows("Claim") || Shows("ItemShop"));
    Tap("Use");
    RunSeconds(0.5);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].Get(), &hat);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Nav::Popup()->ActiveView());
}

} // namespace
