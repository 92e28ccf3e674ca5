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

} // namespace
