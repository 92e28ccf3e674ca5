#include "soak/Soak.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

// A kill after the store kept a charge and before it wrote the purchase down leaves only the confirmation of the
// next run to name the product.
TEST(KillsTest, PurchasesAreKnownByTheirChargeOrByTheirConfirmation) {
    TemporaryFolder profile;
    std::ofstream(profile.Path() / "journal.jsonl")
        << R"({"time":1,"service":"store","call":"buy","name":"velotrix_coinpack1","data":{"transaction":"T000001"}})"
           "\n"
        << R"({"time":2,"service":"store","call":"fail","name":"velotrix_coinpack2"})"
           "\n"
        << R"({"time":3,"service":"store","call":"confirm","name":"velotrix_coinpack4","data":{"transaction":"T000002"}})"
           "\n"
        << R"({"time":4,"service":"ads","call":"confirm","name":"x","data":{"transaction":"T000003"}})"
           "\n";
    std::map<std::string, std::string> products;
    Soak::ReadPurchases(profile.Path(), products);
    EXPECT_THAT(products, testing::ElementsAre(testing::Pair("T000001", "velotrix_coinpack1"),
                                               testing::Pair("T000002", "velotrix_coinpack4")));
}

// An offer brings its coins with a pack that the player did not have; the one that the restart found on the screen
// paid 100,000 coins that were counted as a gain from nowhere.
TEST(KillsTest, ARestartOwesTheCoinsOfItsCoinPacksAndOfTheOffersWhosePacksAreNew) {
    using Rows = std::map<std::string, std::string>;
    const std::map<std::string, std::string> products = {{"T1", "velotrix_coinpack2"},
                                                         {"T2", "velotrix_equipmentoffer1"},
                                                         {"T3", "velotrix_eq_br"},
                                                         {"T4", "velotrix_santa_offer"}};
    struct Case {
        const char* Name;
        Rows Before, After;
        double Coins;
        int Sums;
    };
    const std::vector<Case> cases = {
        {"a coin pack", {}, {{"GrantedTransactions", R"('["T1"]')"}}, 100000, 1},
        {"one granted before the kill",
         {{"GrantedTransactions", R"('["T1"]')"}},
         {{"GrantedTransactions", R"('["T1"]')"}},
         0,
         0},
        {"an offer with a new pack",
         {{"UnlockedPacks", R"('["velotrix_eq_us"]')"}},
         {{"GrantedTransactions", R"('["T2"]')"}, {"UnlockedPacks", R"('["velotrix_eq_us","velotrix_eq_jp"]')"}},
         100000,
         1},
        {"an offer whose pack was had",
         {{"UnlockedPacks", R"('["velotrix_eq_santa"]')"}},
         {{"GrantedTransactions", R"('["T4"]')"}, {"UnlockedPacks", R"('["velotrix_eq_santa"]')"}},
         0,
         0},
        {"a pack bought for itself",
         {},
         {{"GrantedTransactions", R"('["T3"]')"}, {"UnlockedPacks", R"('{"_list":["velotrix_eq_br"]}')"}},
         0,
         0},
    };
    for (const Case& each : cases) {
        const Soak::Owed owed = Soak::CoinsOwed(each.Before, each.After, products);
        EXPECT_EQ(owed.Coins, each.Coins) << each.Name;
        EXPECT_EQ(owed.Sums, each.Sums) << each.Name;
    }
}

} // namespace
