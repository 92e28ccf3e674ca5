#include "services/purchases/IapController.h"
#include "backend/OrvGm.h"
#include "data/PlayerData.h"
#include "engine/device/Store.h"
#include "engine/storage/Preferences.h"
#include "support/BackendTest.h"
#include "support/LoggedLines.h"
#include "support/TestProfile.h"

#include <fmt/core.h>

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A store that answers only when the test says so, and notes what the game had saved when it confirmed.
struct ManualStore : Store {
    void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener& listener) override {
        Listener = &listener;
        for (const StoreProductDefinition& definition : products)
            Catalogue.push_back({.Definition = definition, .Metadata = {.LocalizedPrice = 1.99f}});
    }
    void InitiatePurchase(const std::string& productId) override { Started.push_back(productId); }
    void ConfirmPendingPurchase(const std::string&, const std::string& transactionId) override {
        Confirmed.push_back(transactionId);
        SavedAtConfirm.push_back(fmt::format("{} {}", Preferences::GetFloat("CurrencyAmount").value_or(0),
                                             Preferences::GetString("GrantedTransactions").value_or("")));
    }

    /// The purchase of that product in the transaction `transactionId`, as the store reports it.
    static StoreProduct Bought(const std::string& productId, const std::string& transactionId) {
        return {.Definition = {.Id = productId, .StoreSpecificId = productId},
                .Receipt = "receipt of " + transactionId,
                .TransactionId = transactionId};
    }

    StoreListener* Listener = nullptr;
    std::vector<StoreProduct> Catalogue;
    std::vector<std::string> Started;
    std::vector<std::string> Confirmed;
    std::vector<std::string> SavedAtConfirm;
};

constexpr float PackCoins = 25000;

class IapControllerTest : public BackendTest {
protected:
    IapControllerTest() {
        // A stand-in for the shop, which gives coins for every purchase it hears of.
        IapController::PurchaseItemSuccessful.Subscribe([this](const IapController::LocalProduct& product, bool mine) {
            Game::PlayerData& player = Game::PlayerData::Instance();
            player.SetCurrencyAmount(player.CurrencyAmount() + PackCoins);
            _events.push_back(fmt::format("bought {} {} {}", product.Definition.Id, product.TransactionId, mine));
            EXPECT_EQ(product.IsNewPayment, mine ? 1 : 0);
        });
        IapController::PurchaseItemFailed.Subscribe(
            [this](const IapController::IapProduct& product, IapController::FailureReason reason, bool mine) {
                _events.push_back(fmt::format("failed {} {} {}", product.Id, ToString(reason), mine));
            });
    }

    /// Starts the game with a backend and lets the store come up, with its catalogue or its failure.
    void StartStore(bool succeeds = true) {
        Start();
        ASSERT_TRUE(RunUntil([this] { return _store.Listener != nullptr; }));
        if (succeeds)
            _store.Listener->OnInitialized(_store.Catalogue);
        else
            _store.Listener->OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable);
    }

    PurchaseProcessingResult Deliver(const std::string& productId, const std::string& transactionId) {
        const PurchaseProcessingResult result =
            _store.Listener->ProcessPurchase(ManualStore::Bought(productId, transactionId));
        RunFrames(3);
        return result;
    }

    void Refuse(const std::string& productId, IapController::FailureReason reason) {
        _store.Listener->OnPurchaseFailed(ManualStore::Bought(productId, ""), reason);
        RunFrames(2);
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    static IapController& Iap() { return IapController::Instance(); }

    ManualStore& _store = InstallService<Store, ManualStore>();
    std::vector<std::string> _events;
};

TEST_F(IapControllerTest, APurchaseIsGivenAndSavedBeforeItIsConfirmedAndOnceForItsTransaction) {
    StartStore();
    Iap().BuyItem("velotrix_coinpack1");
    EXPECT_THAT(_store.Started, ElementsAre("velotrix_coinpack1"));
    EXPECT_TRUE(Iap().IsPurchasing());

    EXPECT_EQ(Deliver("velotrix_coinpack1", "T1"), PurchaseProcessingResult::Pending) << "open until given";
    EXPECT_THAT(TakeEvents(), ElementsAre("bought velotrix_coinpack1 T1 true"));
    EXPECT_FALSE(Iap().IsPurchasing());
    EXPECT_FALSE(OrvPlayerData::IsAdsActive());
    ASSERT_THAT(_store.Confirmed, ElementsAre("T1"));
    EXPECT_EQ(_store.SavedAtConfirm[0], R"(25000 {"_list":["T1"]})") << "the coins and the transaction were on disk";

    // The store reports it again, as after a start whose confirmation it never heard: confirmed, given no more.
    Deliver("velotrix_coinpack1", "T1");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(_store.Confirmed, ElementsAre("T1", "T1"));

    // Another transaction of the same pack, approved late, was paid for too, but nobody waits for it.
    Deliver("velotrix_coinpack1", "T2");
    EXPECT_THAT(TakeEvents(), ElementsAre("bought velotrix_coinpack1 T2 false"));
    EXPECT_EQ(Game::PlayerData::Instance().CurrencyAmount(), 2 * PackCoins);

    // One of a product that the game sells no more is finished at the store and grants nothing, which is said.
    const LoggedLines log;
    EXPECT_EQ(Deliver("velotrix_retired", "T3"), PurchaseProcessingResult::Complete);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(log.CountNotices("Product does NOT exist in IapProducts"), 1);
}

// Goods that cannot be saved leave the purchase open at the store, which is said, so that it is reported again and
// given once it can be kept.
TEST_F(IapControllerTest, APurchaseWhoseGoodsCannotBeSavedStaysOpenAndSaysSo) {
    const TestProfile profile;
    Preferences::Open(profile.Folder() / "preferences.sqlite");
    StartStore();
    const std::filesystem::path away = profile.Folder().string() + "-away";
    std::filesystem::rename(profile.Folder(), away);
    const LoggedLines log;
    Iap().BuyItem("velotrix_coinpack1");
    EXPECT_EQ(Deliver("velotrix_coinpack1", "T1"), PurchaseProcessingResult::Pending);
    EXPECT_THAT(TakeEvents(), ElementsAre("bought velotrix_coinpack1 T1 true"));
    // Reported again while the grant is still not on disk, it stays open too.
    Deliver("velotrix_coinpack1", "T1");
    EXPECT_THAT(_store.Confirmed, IsEmpty());
    EXPECT_EQ(log.CountNotices("The goods of T1 could not be saved; the purchase stays open."), 2);

    std::filesystem::rename(away, profile.Folder());
    Deliver("velotrix_coinpack1", "T1");
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "given once";
    ASSERT_THAT(_store.Confirmed, ElementsAre("T1"));
    EXPECT_EQ(_store.SavedAtConfirm[0], R"(25000 {"_list":["T1"]})");
}

TEST_F(IapControllerTest, ThePlayerStartedOnlyThePurchaseOfTheProductBeingBoughtAndNoneAfterARefusal) {
    StartStore();
    Iap().BuyItem("velotrix_coinpack2");
    Deliver("velotrix_coinpack1", "T1"); // deferred in an earlier run
    EXPECT_TRUE(Iap().IsPurchasing()) << "the player still waits for the second pack";
    Deliver("velotrix_coinpack2", "T2");
    EXPECT_THAT(TakeEvents(), ElementsAre("bought velotrix_coinpack1 T1 false", "bought velotrix_coinpack2 T2 true"));

    Iap().BuyItem("velotrix_coinpack3");
    Refuse("velotrix_coinpack3", IapController::FailureReason::UserCancelled);
    EXPECT_FALSE(Iap().IsPurchasing());
    Deliver("velotrix_coinpack3", "T3");
    EXPECT_THAT(TakeEvents(),
                ElementsAre("failed velotrix_coinpack3 UserCancelled true", "bought velotrix_coinpack3 T3 false"));
}

TEST_F(IapControllerTest, AFailureNamesTheProductThatFailed) {
    StartStore();
    Iap().BuyItem("velotrix_coinpack1");
    Deliver("velotrix_coinpack1", "T1");
    TakeEvents();

    Iap().BuyItem("velotrix_coinpack2");
    Refuse("velotrix_coinpack2", IapController::FailureReason::PaymentDeclined);
    EXPECT_THAT(TakeEvents(), ElementsAre("failed velotrix_coinpack2 PaymentDeclined true"))
        << "not the pack bought before";

    // A product that the store will not sell fails before any sheet, with nothing to tell the player.
    _store.Listener->OnInitialized([&] {
        std::vector<StoreProduct> catalogue = _store.Catalogue;
        for (StoreProduct& product : catalogue)
            product.AvailableToPurchase = product.Definition.Id != "velotrix_coinpack4";
        return catalogue;
    }());
    Iap().BuyItem("velotrix_coinpack4");
    EXPECT_THAT(TakeEvents(), ElementsAre("failed velotrix_coinpack4 ProductUnavailable false"));

    // An id that the catalogue lacks is only logged.
    Iap().BuyItem("velotrix_coinpack9");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(_store.Started, ElementsAre("velotrix_coinpack1", "velotrix_coinpack2"));
}

TEST_F(IapControllerTest, AStoreThatFailedToStartNamesTheProductOfEachPurchase) {
    StartStore(false);
    for (const char* product : {"velotrix_coinpack3", "quintor_removeads"}) {
        Iap().BuyItem(product);
        EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format("failed {} PurchasingUnavailable true", product)));
    }
    EXPECT_THAT(_store.Started, IsEmpty());
}

TEST_F(IapControllerTest, WithoutABackendAPurchaseFailsAndNamesItsProduct) {
    ExpectSilence();
    Launch(); // the server knows no handshake
    Iap().Initialize();
    ASSERT_TRUE(RunUntil([this] { return _store.Listener != nullptr; }));
    _store.Listener->OnInitialized(_store.Catalogue);
    ASSERT_FALSE(OrvGm::IsInitialized());
    Iap().BuyItem("velotrix_coinpack2");
    EXPECT_THAT(TakeEvents(), ElementsAre("failed velotrix_coinpack2 PurchasingUnavailable true"));
    EXPECT_FALSE(Iap().IsPurchasing());
    EXPECT_THAT(_store.Started, IsEmpty());
}

} // namespace
