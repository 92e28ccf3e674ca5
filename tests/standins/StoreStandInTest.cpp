#include "standins/store/StoreStandIn.h"
#include "engine/storage/Preferences.h"
#include "support/LoggedLines.h"
#include "support/TemporaryFolder.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <limits>
#include <set>

using namespace Engine;
using StandIns::Environment;

namespace {

constexpr const char* CoinPack = "velotrix_coinpack1";

/// A game that takes every purchase, and confirms it at once or leaves it open.
class Listener : public StoreListener {
public:
    void OnInitialized(std::vector<StoreProduct> /*catalogue*/) override {}
    void OnInitializeFailed(StoreInitializationFailure /*reason*/) override {}
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        Transactions.push_back(product.TransactionId);
        return Result;
    }
    void OnPurchaseFailed(const StoreProduct& /*product*/, PurchaseFailureReason /*reason*/) override { ++Failures; }

    PurchaseProcessingResult Result = PurchaseProcessingResult::Complete;
    std::vector<std::string> Transactions;
    int Failures = 0;
};

/// Runs of the store on one profile, scripted to buy, as under the driver.
class StoreStandInTest : public UiTest {
protected:
    /// A run of the store that buys the coin pack `purchases` times.
    void Run(Listener& listener, int purchases) {
        Environment services(Folder.Path(), 1, true);
        StandIns::StoreStandIn store(services);
        store.Initialize({{.Id = CoinPack, .StoreSpecificId = CoinPack}}, listener);
        RunSeconds(1);
        for (int purchase = 0; purchase < purchases; ++purchase) {
            store.InitiatePurchase(CoinPack);
            RunSeconds(2);
        }
    }

    std::filesystem::path File(const char* name) const { return Folder.Path() / name; }

    void WriteState(const std::string& state) const { std::ofstream(File("store.json")) << state; }

    static void Grant(const std::vector<std::string>& ids) {
        Json list = Json::Array();
        for (const std::string& id : ids)
            list.Add(id);
        Preferences::SetString("GrantedTransactions", Json::Object({{"_list", list}}).ToText());
    }

    TemporaryFolder Folder;
};

// The game pays each transaction once, so an id that came again would be a purchase charged and never granted: the ids
// stay new when the store's file is lost between runs, or cannot be written, and when the saved game loses its count.
TEST_F(StoreStandInTest, NoTwoTransactionsShareAnIdWhateverBecomesOfItsFile) {
    const std::vector<std::pair<std::string, std::function<void()>>> fates = {
        {"the saved game's count lost", [] { Preferences::DeleteKey("StoreTransactionCount"); }},
        {"deleted", [this] { std::filesystem::remove(File("store.json")); }},
        {"a folder in its place",
         [this] {
             std::filesystem::remove(File("store.json"));
             std::filesystem::create_directories(File("store.json") / "x");
         }},
        {"a folder at its draft", [this] { std::filesystem::create_directories(File("store.json.new") / "x"); }},
    };
    for (const auto& [fate, befall] : fates) {
        SCOPED_TRACE(fate);
        std::filesystem::remove_all(File("store.json"));
        std::filesystem::remove_all(File("store.json.new"));
        Listener listener;
        Run(listener, 1);
        befall();
        Run(listener, 2);
        Run(listener, 1);
        ASSERT_EQ(listener.Transactions.size(), 4U);
        EXPECT_EQ(std::set<std::string>(listener.Transactions.begin(), listener.Transactions.end()).size(), 4U)
            << testing::PrintToString(listener.Transactions);
    }
}

// A purchase charged while its state cannot be written is written once there is room again, with one line that the
// player sees: at the next try, or as the store ends before that, as at a quit. A later run still reports it.
TEST_F(StoreStandInTest, AStateThatCouldNotBeSavedIsSavedOnceItCanBe) {
    struct Case {
        const char* Name;
        double SecondsWithoutRoom;
        double SecondsWithRoom;
    };
    for (const Case& run : {Case{"at the next try", 12, 6}, Case{"as the store ends", 2, 0}}) {
        SCOPED_TRACE(run.Name);
        const LoggedLines log;
        Listener open;
        open.Result = PurchaseProcessingResult::Pending;
        {
            Environment services(Folder.Path(), 1, true);
            StandIns::StoreStandIn store(services);
            store.Initialize({{.Id = CoinPack, .StoreSpecificId = CoinPack}}, open);
            RunSeconds(1);
            std::filesystem::remove(File("store.json"));
            std::filesystem::create_directories(File("store.json") / "x");
            store.InitiatePurchase(CoinPack);
            RunSeconds(run.SecondsWithoutRoom);
            EXPECT_FALSE(std::filesystem::is_regular_file(File("store.json")));
            std::filesystem::remove_all(File("store.json"));
            RunSeconds(run.SecondsWithRoom);
            EXPECT_EQ(std::filesystem::is_regular_file(File("store.json")), run.SecondsWithRoom > 0);
        }
        EXPECT_EQ(log.CountNotices("store.json is not saved"), 1);
        ASSERT_EQ(open.Transactions.size(), 1U);

        Listener later;
        Run(later, 0);
        EXPECT_EQ(later.Transactions, open.Transactions) << "the open purchase is reported again";
    }
}

// A purchase charged by an older build, whose ids took other forms, is still reported again at the next start and
// confirmed; the ids that follow are of the new form, and new.
TEST_F(StoreStandInTest, TransactionsOfTheOlderFormsAreStillReportedAgain) {
    WriteState(R"({"pending": [{"product": "velotrix_coinpack1", "transaction": "T000001"},
                               {"product": "velotrix_coinpack1", "transaction": "T00000000DEADBEEF"}]})");
    Grant({"T000001"});
    Listener listener;
    Run(listener, 1);
    EXPECT_THAT(listener.Transactions, testing::ElementsAre("T000001", "T00000000DEADBEEF", "TX000001"));
    Listener later;
    Run(later, 0);
    EXPECT_THAT(later.Transactions, testing::IsEmpty()) << "all three were confirmed";
}

// A count that is damaged or lost in the saved game, beside a store's file that is lost, would give an id that the
// saved game has granted, a purchase then charged and never paid: the ids come above every grant, with one line.
TEST_F(StoreStandInTest, IdsComeAboveEveryGrantWhateverBecomesOfTheCount) {
    const std::vector<std::pair<std::string, std::function<void()>>> counts = {
        {"negative", [] { Preferences::SetLong("StoreTransactionCount", -5); }},
        {"not a number", [] { Preferences::SetString("StoreTransactionCount", "x"); }},
        {"lost", [] { Preferences::DeleteKey("StoreTransactionCount"); }},
    };
    for (const auto& [count, befall] : counts) {
        SCOPED_TRACE(count);
        std::filesystem::remove(File("store.json"));
        Grant({"T000009", "TX000001", "TX000007", "TXabc"});
        befall();
        const LoggedLines log;
        Listener listener;
        Run(listener, 2);
        EXPECT_THAT(listener.Transactions, testing::ElementsAre("TX000008", "TX000009"));
        EXPECT_EQ(log.CountNotices("is behind the saved game's grants, which reach TX000007"), 1);
    }
}

// At the end of its count, however it got there, the store charges nothing more and says so, rather than numbering
// past it.
TEST_F(StoreStandInTest, AtTheEndOfItsCountTheStoreChargesNothing) {
    const std::vector<std::pair<std::string, std::function<void()>>> ends = {
        {"in its file", [this] { WriteState(R"({"transactions": 9223372036854775807})"); }},
        {"in the saved game",
         [] { Preferences::SetLong("StoreTransactionCount", std::numeric_limits<std::int64_t>::max()); }},
        {"among the grants", [] { Grant({"TX9223372036854775807"}); }},
        {"beyond it among the grants", [] { Grant({"TX99999999999999999999"}); }},
    };
    for (const auto& [end, befall] : ends) {
        SCOPED_TRACE(end);
        std::filesystem::remove(File("store.json"));
        Preferences::DeleteKey("StoreTransactionCount");
        Preferences::DeleteKey("GrantedTransactions");
        befall();
        const LoggedLines log;
        Listener listener;
        Run(listener, 1);
        EXPECT_THAT(listener.Transactions, testing::IsEmpty());
        EXPECT_EQ(listener.Failures, 1);
        EXPECT_EQ(log.CountNotices("numbered as many transactions as it can"), 1);
    }
}

} // namespace
