/*
 * Plays the premium shop popup, the two not-enough-coins popups and two product rows through the
 * real navigation, then checks them by the names of scene objects. A test puts balance and
 * counters into PlayerData, registers popup parameters with Nav, runs time forward so the popup
 * can open, and reads its texts and buttons. Store purchases and watched videos are reported
 * straight to the code that listens for them. Remote settings have to be in place before the popup
 * or shop that reads them is built.
 */
#include "data/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/device/Network.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "screens/elements/HourlyRewardElement.h"
#include "screens/elements/ProductDisplayerElement.h"
#include "screens/params/MainMenuPanelParams.h"
#include "screens/params/NotEnoughCoinsPopupParams.h"
#include "screens/popups/NotEnoughCoinsPopup.h"
#include "screens/popups/PremiumShopPopup.h"
#include "services/InternetConnectionController.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "support/Held.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "support/SmallCatalogue.h"
#include "support/SwitchedNetwork.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class PremiumShopTest : public ScreenTest, protected SmallCatalogue {
protected:
    PremiumShopTest() {
        // A fixed start at 03:04:05 keeps the few seconds a test runs far from midnight, and so
        // from a change of day that would disturb the daily counts.
        Time::State().CalendarStart = Held(DateTime::ParseIso("2030-01-02T03:04:05Z"));
        Items.Initialize();
        Shop.Initialize();
        RunFrames(2);
    }

    void OpenMenu() {
        Nav::Panel()->Open(MainMenuPanelParams(1, 0, 0));
        RunFrames(2);
    }

    // Goes to the shop without the menu. The parameters are taken from Shop at the moment of the
    // call, so a test that changes settings must run Shop.Initialize() again first.
    void OpenShop() {
        Nav::Popup()->Register(SharedPopupParams(Shop.GetParams()));
        RunSeconds(0.5);
    }

    // Gives an empty string when no popup is active, so a test can compare with "" to prove that
    // all have closed.
    static std::string ActivePopup() {
        const Ref<PopupView> popup = Nav::Popup()->ActivePopupView();
        return popup ? popup->ContentType : std::string();
    }

    template <class T>
    static Ref<T> Open() {
        // A view can still be found in the scene while it is not open; that counts as missing
        // here, so an empty Ref means absent or closed.
        const Ref<T> view = Scene::Find<T>();
        return view && view->IsOpen() ? view : Ref<T>();
    }

    // Raises the button's own event as if a video had ended. The object must exist and carry the
    // behaviour, as nothing is checked, and no frame is run, so callers run some before they look
    // at the screen.
    static void FinishVideo(const std::string& button, RewardedVideoResult result) {
        Ref(Scene::FindObject(button)->Get<RewardedVideoButtonBehaviour>())->VideoFinished.Raise(result);
    }

    // Looks the badge up in the scene and uses it at once, so the menu must have been opened
    // before.
    static bool ShopBadgeShows() { return Scene::Find<PremiumShopNotificationElement>()->NotificationImage->Enabled(); }

    static float Coins() { return PlayerData::Instance().CurrencyAmount(); }
};

TEST_F(PremiumShopTest, TheMenuButtonOpensTheShopWithItsPacksAndTheRegionalOffer) {
    OpenMenu();
    Tap("Shop");
    RunSeconds(0.5);
    ASSERT_EQ(ActivePopup(), "PremiumShopPopup");
    EXPECT_EQ(TextOf("ProductCoins1"), "25,000");
    EXPECT_EQ(TextOf("CoinPack4"), "49.99") << "the fallback price, without a store";
    EXPECT_EQ(TextOf("BuyOffer"), "2.99");
    EXPECT_EQ(TextOf("OfferCoinsText"), "100,000");
    EXPECT_EQ(TextOf("BonusUp"), "+20% AGILITY") << "the rest of the world's pack";
    EXPECT_TRUE(Shows("NoAdsBenefitText"));

    // Without a store a purchase cannot start.
    Tap("CoinPack1");
    RunSeconds(0.5);
    EXPECT_EQ(Nav::Overlay()->ActiveParams()->ContentType, "NoInternetOverlay");
}

TEST_F(PremiumShopTest, AMissingPackOrProductListHidesItsBlock) {
    // Owning "row" is what takes the offer away, while the empty product list does the same to the
    // coin packs. The list is JSON held in a string inside JSON, hence the escaped quotes.
    PlayerData::Instance().UnlockedPacks().Add("row");
    UseRemoteSettings(R"({"premiumProducts": "{\"Products\": []}"})");
    // The fixture has already built the shop from the old settings, so it is built again before
    // its parameters are read.
    Shop.Initialize();
    OpenShop();
    ASSERT_EQ(ActivePopup(), "PremiumShopPopup");
    EXPECT_FALSE(Shows("BuyOffer")) << "an owned pack is not offered";
    EXPECT_FALSE(Shows("CoinPack1"));
    // The free claim depends on neither the offer nor the product list.
    EXPECT_TRUE(CanTap("ClaimCoins"));

    // An offer whose pack is in no group shows nothing either.
    PremiumShopPopupParams lost = Shop.GetParams();
    lost.EquipmentPack = PremiumPurchaseProductPack{.id = "velotrix_santa_offer"};
    // The first popup is closed and given time to go, so that the checks below see the one built
    // from the changed parameters.
    Nav::Popup()->Close();
    RunSeconds(0.5);
    Nav::Popup()->Register(SharedPopupParams(lost));
    RunSeconds(0.5);
    EXPECT_FALSE(Shows("BuyOffer"));
    EXPECT_EQ(Open<PremiumShopPopup>()->Pack(), nullptr);
}

TEST_F(PremiumShopTest, TheFreeCoinsWaitForTheirCooldownAndTheVideosRunOutForTheDay) {
    PlayerData::Instance().SetCurrencyAmount(500);
    OpenShop();
    ASSERT_TRUE(CanTap("ClaimCoins"));
    EXPECT_FALSE(Shows("FreeCoinsVideo"));
    EXPECT_FALSE(Shows("RemainingTime"));

    Tap("ClaimCoins");
    RunSeconds(2);
    // The balance of 500 plus the free 1,000.
    EXPECT_EQ(Coins(), 1500.0f);
    EXPECT_EQ(TextOf("CoinsText"), "1,500") << "the counter counts the gain";
    EXPECT_FALSE(Shows("ClaimCoins"));
    EXPECT_TRUE(Shows("FreeCoinsVideo"));
    // The cooldown is two hours, and two seconds have run since the claim: 02:00:00 less 00:00:02.
    EXPECT_EQ(TextOf("RemainingTime"), "Again in 01:59:58");

    // Each watched video pays and restarts the cooldown; the fifth is the last of the day.
    for (int video = 1; video <= 5; ++video) {
        // The third of these five reports is aborted, so four are paid and the count stands at 4.
        // The button therefore stays until one more watched video makes it 5.
        FinishVideo("FreeCoinsVideo", video == 3 ? RewardedVideoResult::Aborted : RewardedVideoResult::Watched);
        RunFrames(2);
    }
    EXPECT_EQ(PlayerData::Instance().RewardAdClaimCount(), 4);
    EXPECT_TRUE(Shows("FreeCoinsVideo"));
    FinishVideo("FreeCoinsVideo", RewardedVideoResult::Watched);
    RunFrames(2);
    EXPECT_FALSE(Shows("FreeCoinsVideo"));
    EXPECT_TRUE(Shows("RemainingTime"));
    // 1,500 after the claim and 1,000 for each of the five watched videos make 6,500; the aborted
    // one adds nothing.
    EXPECT_EQ(Coins(), 1500.0f + 5 * 1000.0f);

    // Once the cooldown has passed the claim is back, and so is the menu's badge.
    Nav::Popup()->Close();
    OpenMenu();
    EXPECT_FALSE(ShopBadgeShows());
    // Moves the end of the cooldown to one second ahead, then lets 1.5 seconds pass. The menu
    // stays open meanwhile, so the badge has to notice the time by itself.
    PlayerData::Instance().SetRewardCooldownEndDate(DateTime::UtcNow() + TimeSpan::FromSeconds(1));
    RunSeconds(1.5);
    EXPECT_TRUE(ShopBadgeShows());
    OpenShop();
    EXPECT_TRUE(CanTap("ClaimCoins"));
}

// The stored display of 5,000 differs from the balance of 3,000 on purpose: the counter must start
// from the former and reach 5,000 + 2 * 1,000 = 7,000.
TEST_F(PremiumShopTest, TheCounterStartsFromItsLastDisplayAndAddsEachGainOnce) {
    PlayerData& player = PlayerData::Instance();
    player.SetCurrencyAmount(3000);
    player.SetPremiumShopDisplayCoins(5000);
    OpenShop();
    EXPECT_EQ(TextOf("CoinsText"), "5,000");
    // Both gains arrive before another frame runs, so the second must add to the first and not
    // replace it.
    for (int gain = 0; gain < 2; ++gain)
        GameController::Instance()->AddCoin(1000);
    RunSeconds(2);
    EXPECT_EQ(TextOf("CoinsText"), "7,000");
    // The figure reached is stored again, ready to be the start of the next display.
    EXPECT_EQ(player.PremiumShopDisplayCoins(), 7000.0f);
}

TEST_F(PremiumShopTest, ThePlainPopupPaysOneWatchedVideoAndStaysOpen) {
    struct Case {
        // With five videos used the day's allowance is spent, so the last case has no offer and an
        // empty second line.
        int UsedToday;
        RewardedVideoResult Result;
        bool OfferShown;
        float Paid;
    };
    const Case cases[] = {
        {0, RewardedVideoResult::Watched, true, 1000},
        {0, RewardedVideoResult::Aborted, true, 0},
        {5, RewardedVideoResult::Watched, false, 0},
    };
    for (const Case& test : cases) {
        PlayerData& player = PlayerData::Instance();
        // PlayerData lives on between the cases, so both the balance and the count are set afresh.
        player.SetCurrencyAmount(0);
        player.SetUsedDailyFreeCount(test.UsedToday);
        Nav::Popup()->Register(SharedPopupParams(NotEnoughCoinsPopupParams(800)));
        RunSeconds(0.5);
        ASSERT_EQ(ActivePopup(), "NotEnoughCoinsPopup");
        EXPECT_EQ(Shows("GetCoins"), test.OfferShown) << test.UsedToday;
        EXPECT_EQ(TextOf("VideoOfferSecond"), test.OfferShown ? "and get 1,000 coins for free" : "");

        if (test.OfferShown) {
            FinishVideo("GetCoins", test.Result);
            // A second report of the same video pays nothing more.
            FinishVideo("GetCoins", test.Result);
            RunFrames(2);
        }
        EXPECT_EQ(Coins(), test.Paid);
        // Only a paid video uses up one of the day's: 0 becomes 1 when watched, stays 0 when
        // aborted, and 5 stays 5.
        EXPECT_EQ(player.UsedDailyFreeCount(), test.UsedToday + (test.Paid > 0 ? 1 : 0));
        // The offer goes away once it has paid, but an aborted video leaves it there to try again.
        EXPECT_EQ(Shows("GetCoins"), test.OfferShown && test.Paid == 0);
        EXPECT_EQ(ActivePopup(), "NotEnoughCoinsPopup");
        Tap("Close");
        RunSeconds(0.5);
    }
}

TEST_F(PremiumShopTest, TheAlternativeOffersThePackThatCoversWhatIsMissing) {
    // With this switch on, the same NotEnoughCoinsPopupParams open the alternative popup in place
    // of the plain one.
    UseRemoteSettings(R"({"psAlternativeNotEnoughCoins": true})");
    struct Case {
        float Balance;
        int Price;
        const char* Offered;
    };
    // What counts is the price less the balance. 1,000 - 300.7 leaves 699.3, which the first pack
    // covers; exactly 100,000 is still covered by the second, and one coin more needs the third.
    const Case cases[] = {
        {300.7f, 1000, "velotrix_coinpack1"},
        {0, 100000, "velotrix_coinpack2"},
        {0, 100001, "velotrix_coinpack3"},
        {0, 90000000, "velotrix_coinpack4"},
    };
    for (const Case& test : cases) {
        PlayerData::Instance().SetCurrencyAmount(test.Balance);
        Nav::Popup()->Register(SharedPopupParams(NotEnoughCoinsPopupParams(test.Price)));
        RunSeconds(0.5);
        const Ref<AlternativeNotEnoughCoinsPopup> popup = Open<AlternativeNotEnoughCoinsPopup>();
        ASSERT_TRUE(popup) << test.Price;
        EXPECT_EQ(popup->Product()->Metadata.id, test.Offered) << test.Price;
        Tap("Close");
        RunSeconds(0.5);
    }
    // The last case left the balance at 0, so 1,000 coins are missing and the first pack is
    // offered.
    Nav::Popup()->Register(SharedPopupParams(NotEnoughCoinsPopupParams(1000)));
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("CoinOfferAmount"), "Get 25,000 coins");
    EXPECT_EQ(TextOf("BuyCoins"), "0.99");
}

TEST_F(PremiumShopTest, ABoughtPackClosesOnlyItsOwnPopupOnceTheNoticeCloses) {
    UseRemoteSettings(R"({"psAlternativeNotEnoughCoins": true})");
    const IapController::LocalProduct bought;
    // Registers the popup, reports a purchase to it and plays the overlays that follow. A failed
    // assertion in here leaves the lambda only, not the test.
    const auto buyAndSeeTheNotice = [&](bool popupOnTop) {
        Nav::Popup()->Register(SharedPopupParams(NotEnoughCoinsPopupParams(1000)));
        RunSeconds(0.5);
        const Ref<AlternativeNotEnoughCoinsPopup> popup = Open<AlternativeNotEnoughCoinsPopup>();
        ASSERT_TRUE(popup);
        // Tells the popup directly that the purchase went through, as there is no store to do so.
        popup->PurchaseItemSuccessful(bought, true);
        if (popupOnTop) {
            // Stacked above the buying popup, so that closing whatever is on top would hit the
            // wrong one.
            Nav::Popup()->Open("LanguagePopup", NavigationType::Stack);
            RunSeconds(0.5);
        }
        // The purchase's please-wait closes before its notice shows.
        for (const char* overlay : {"LoadingOverlay", "PurchaseSuccessOverlay"}) {
            Nav::Overlay()->Open(overlay);
            RunSeconds(0.5);
            Nav::Overlay()->Close();
            RunSeconds(0.5);
        }
    };

    buyAndSeeTheNotice(false);
    EXPECT_EQ(ActivePopup(), "");
    buyAndSeeTheNotice(true);
    EXPECT_EQ(ActivePopup(), "LanguagePopup") << "another popup on top stays";
}

using ProductRowsTest = ScreenTest;

// Nothing in the game shows these two rows; whoever does gets what the coin rows do.
TEST_F(ProductRowsTest, PackAndStoreRowsAskToBuyAMomentAfterThePressAndOnlyWithAConnection) {
    // The network is replaced before the controller starts, so that changing network.Value further
    // down decides whether a purchase may be tried.
    SwitchedNetwork& network = InstallService<Network, SwitchedNetwork>();
    InternetConnectionController::Initialize();

    auto& pack = Scene::Create("PackRow").Add<ProductPackDisplayerElement>();
    pack.PriceText = &Scene::Create("PackPrice").Add<Label>();
    // Two displayers for a pack of one product, which leaves the second with nothing to show.
    for (int row = 0; row < 2; ++row)
        pack.ProductDisplayers.emplace_back(&Scene::Create("PackProduct").Add<ProductDisplayerElement>());
    PremiumProduct hat;
    hat.Metadata = {.id = "12", .type = "Hat", .amount = 1};
    pack.Initialize({.Products = {hat}, .id = "velotrix_eq_us", .price = 4.5f});
    EXPECT_EQ(pack.PriceText->Text(), "4.5") << "as it is, without a store";
    EXPECT_EQ(pack.ProductDisplayers[0]->Product.Metadata.id, "12");
    EXPECT_FALSE(pack.ProductDisplayers[1]->Owner().ActiveSelf()) << "a displayer beyond the pack's products";

    auto& item = Scene::Create("StoreRow").Add<IapProductElement>();
    item.Initialize({{.id = "velotrix_coinpack2", .type = "Coin", .amount = 100000}, 2.99f});

    std::vector<std::string> attempts;
    // The pack row reports its id and the store row reports itself; both are noted as product ids
    // in one list, so the order can be checked too.
    pack.AttemptToBuy.Subscribe([&](const std::string& id) { attempts.push_back(id); });
    item.AttemptToBuy.Subscribe([&](IapProductElement& row) { attempts.push_back(row.Product.id); });
    pack.OnBuyButtonClicked();
    item.OnBuyButtonClicked();
    // Nothing may have been asked after 0.2 seconds and both must have been after 0.4, so the
    // delay after a press lies between the two.
    RunSeconds(0.2);
    EXPECT_TRUE(attempts.empty()) << "the press shows first";
    RunSeconds(0.2);
    EXPECT_THAT(attempts, testing::ElementsAre("velotrix_eq_us", "velotrix_coinpack2"));

    network.Value = NetworkReachability::NotReachable;
    // Gives the lost connection time to be noticed before the next press.
    RunSeconds(1.2);
    item.OnBuyButtonClicked();
    RunSeconds(0.5);
    // Still the two attempts from before: the press without a connection brings up the overlay and
    // is not passed on.
    EXPECT_EQ(attempts.size(), 2u);
    EXPECT_EQ(Nav::Overlay()->ActiveParams()->ContentType, "NoInternetOverlay");
}

} // namespace
