#include "support/GameRun.h"

#include <filesystem>

using Engine::Json;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

/// Level 4 shows the offer buttons of the menu and has no upgrade lesson in the way.
const TestProfile::Rows FourthLevel{{"Level", 4}};
const std::string Offers = R"({"spEnabled": true, "showSpInMainMenu": true, "xmasCostumeActive": true,
                               "halloweenCostumeActive": true})";
constexpr float OfferCoins = 100000;

std::vector<Json> StoredList(const TestProfile& profile, const std::string& key) {
    const std::optional<Json> stored = Json::Parse(profile.Read(key).AsString().value_or("{}"));
    return stored ? (*stored)["_list"].Items() : std::vector<Json>();
}

std::vector<std::string> Packs(const TestProfile& profile) {
    std::vector<std::string> packs;
    for (const Json& pack : StoredList(profile, "UnlockedPacks"))
        packs.push_back(pack.AsString().value_or(""));
    return packs;
}

bool AdsActive(const TestProfile& profile) {
    return profile.Read("Ads").AsInt().value_or(1) != 0;
}

int CountCalls(const TestProfile& profile, const std::string& call, const std::string& product = "") {
    int count = 0;
    for (const Json& line : profile.Journal("store", product))
        count += line["call"].AsString() == call ? 1 : 0;
    return count;
}

/// Taps the highest buy button of the item shop's pack list, scrolling the list down once when none shows; false
/// when no pack is left for sale.
bool TapFirstBuyButton(GameRun& game) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<Json> first;
        for (const Json& widget : game.Do("ui")["widgets"].Items()) {
            if (widget["name"].AsString() == "Buy" && widget["tappable"].AsBool().value_or(false) &&
                (!first || widget["rect"][1].AsFloat() < (*first)["rect"][1].AsFloat()))
                first = widget;
        }
        if (first) {
            const Json& rect = (*first)["rect"];
            const int x = static_cast<int>(rect[0].AsFloat().value_or(0) + rect[2].AsFloat().value_or(0) / 2);
            const int y = static_cast<int>(rect[1].AsFloat().value_or(0) + rect[3].AsFloat().value_or(0) / 2);
            game.Do("tap " + std::to_string(x) + " " + std::to_string(y));
            return true;
        }
        game.Do({"down 270 880", "move 270 700", "move 270 500", "move 270 300", "up", "wait 1"});
    }
    return false;
}

void OpenPackList(GameRun& game) {
    game.Do({"until Customize", "wait 3", "tap Customize", "until VIP", "tap VIP", "wait 1"});
}

struct Outcome {
    const char* Script;
    const char* Overlay; ///< What the player is told, null for nothing.
    bool Granted;
};

// Whatever the sheet's answer, the player learns it, and only a purchase gives the pack and ends the ads; a deferred
// one is given quietly once it is approved.
TEST(StoreScenario, EachAnswerOfTheStoreHasItsOverlayAndOnlyAPurchaseGrants) {
    for (const Outcome outcome :
         {Outcome{"buy", "PurchaseSuccessOverlay", true}, Outcome{"cancel", "PurchaseFailedOverlay", false},
          Outcome{"fail", "PurchaseFailedOverlay", false}, Outcome{"defer", nullptr, true}}) {
        SCOPED_TRACE(outcome.Script);
        TestProfile profile;
        GameRun game(profile);
        game.Do(std::string("service store ") + outcome.Script);
        OpenPackList(game);
        ASSERT_TRUE(TapFirstBuyButton(game));
        EXPECT_EQ(game.Do({"wait 0.5", "ui"})["overlay"].AsString(), "LoadingOverlay");
        if (outcome.Overlay) {
            game.Do(std::string("until ") + outcome.Overlay + " 5");
            game.Do({"until Close 2", "tap Close", "wait 1"});
        } else {
            EXPECT_TRUE(game.Do({"wait 2", "ui"})["overlay"].IsNull()) << "the wait ends without a verdict";
            game.Do("wait 6");
            EXPECT_EQ(CountCalls(profile, "approve"), 1);
        }
        EXPECT_TRUE(game.Do("ui")["overlay"].IsNull());
        game.Finish();
        EXPECT_EQ(Packs(profile).size(), outcome.Granted ? 1U : 0U);
        EXPECT_EQ(AdsActive(profile), !outcome.Granted);
        EXPECT_EQ(CountCalls(profile, "confirm"), outcome.Granted ? 1 : 0);
    }
}

// Every pack that the item shop lists, of either group, can be bought there, each once.
TEST(StoreScenario, EveryPackOfTheItemShopCanBeBought) {
    const std::vector<std::string> firstGroup = {"velotrix_eq_br",  "velotrix_eq_jp",    "velotrix_eq_us",
                                                 "velotrix_eq_row", "velotrix_eq_santa", "velotrix_eq_halloween"};
    const std::vector<std::string> secondGroup = {"velotrix_group2_eq_br", "velotrix_group2_eq_jp",
                                                  "velotrix_group2_eq_us", "velotrix_group2_eq_row",
                                                  "velotrix_eq_santa",     "velotrix_eq_halloween"};
    for (const auto& [settings, group] :
         {std::pair{"{}", firstGroup}, std::pair{R"({"psEquipmentGroup": 2})", secondGroup}}) {
        SCOPED_TRACE(settings);
        TestProfile profile;
        GameRun game(profile, {.Settings = settings});
        OpenPackList(game);
        int bought = 0;
        while (bought < 10 && TapFirstBuyButton(game)) {
            game.Do({"until PurchaseSuccessOverlay 5", "until Close 2", "tap Close", "wait 1"});
            ++bought;
        }
        game.Finish();
        const std::vector<std::string> packs = Packs(profile);
        EXPECT_GE(bought, 3);
        EXPECT_EQ(packs.size(), static_cast<std::size_t>(bought));
        for (const std::string& pack : packs) {
            EXPECT_THAT(group, testing::Contains(pack));
            EXPECT_EQ(CountCalls(profile, "confirm", pack), 1) << pack;
        }
        EXPECT_FALSE(AdsActive(profile));
    }
}

// Each offer of the menu sells its pack with the offer's coins, and its button goes once the pack is owned.
TEST(StoreScenario, EveryOfferOfTheMenuCanBeBought) {
    TestProfile profile;
    profile.Write(FourthLevel);
    GameRun game(profile, {.Settings = Offers});
    for (const char* offer : {"SantaPack", "HalloweenPack", "StarterPack"}) {
        SCOPED_TRACE(offer);
        game.Do({"until Play 10", "wait 1"});
        game.Do(std::string("tap ") + offer);
        game.Do({"until Buy 5", "tap Buy", "until PurchaseSuccessOverlay 5", "until Close 2", "tap Close",
                 "until MainMenuPanel 5", "wait 1"});
        EXPECT_EQ(game.Try(std::string("until ") + offer + " 0.5")["ok"].AsBool(), false);
    }
    game.Finish();
    EXPECT_THAT(Packs(profile), UnorderedElementsAreArray({"velotrix_eq_santa", "velotrix_eq_halloween",
                                                           "velotrix_eq_us"})); // the player's region
    EXPECT_FLOAT_EQ(profile.Read("CurrencyAmount").AsFloat().value_or(0), 3 * OfferCoins);
    for (const char* product : {"velotrix_santa_offer", "velotrix_halloween_offer", "velotrix_equipmentoffer1"})
        EXPECT_EQ(CountCalls(profile, "confirm", product), 1) << product;
    EXPECT_FALSE(AdsActive(profile));
}

struct CrashPoint {
    const char* Wait; ///< After the tap on the offer's buy button.
    bool Charged;     ///< Whether the store had taken the money.
};

// Killed at any moment of a purchase, the game gives what was charged exactly once, on the next start at the latest,
// and a start after that gives nothing more.
TEST(StoreScenario, APurchaseKilledAtAnyMomentIsGrantedExactlyOnce) {
    for (const CrashPoint point :
         {CrashPoint{"wait 0.5", false}, CrashPoint{"wait 1.5", true}, CrashPoint{"wait 3", true}}) {
        SCOPED_TRACE(point.Wait);
        TestProfile profile;
        profile.Write(FourthLevel);
        {
            GameRun game(profile, {.Settings = Offers});
            game.Do({"until StarterPack 10", "wait 1", "tap StarterPack", "until Buy 5", "tap Buy", point.Wait});
            game.Send("crash");
            game.Finish();
        }
        for (int start = 0; start < 2; ++start) {
            GameRun game(profile, {.Settings = Offers});
            game.Do({"until Play 10", "wait 3"});
            EXPECT_TRUE(game.Do("ui")["overlay"].IsNull()) << "nobody is waiting for the purchase any more";
        }
        const std::vector<std::string> expected =
            point.Charged ? std::vector<std::string>{"velotrix_eq_us"} : std::vector<std::string>{};
        EXPECT_EQ(Packs(profile), expected);
        EXPECT_FLOAT_EQ(profile.Read("CurrencyAmount").AsFloat().value_or(0), point.Charged ? OfferCoins : 0);
        EXPECT_EQ(StoredList(profile, "GrantedTransactions").size(), point.Charged ? 1U : 0U);
        EXPECT_EQ(AdsActive(profile), !point.Charged);
        EXPECT_EQ(CountCalls(profile, "confirm"), 0) << "the last start had nothing left to confirm";
    }
}

// On an Apple phone a player who starts afresh gets back what the store says is owned, quietly; elsewhere the store
// cannot restore and nothing changes.
TEST(StoreScenario, OnlyOnIosDoPurchasesRestore) {
    for (const char* platform : {"ios", "android"}) {
        SCOPED_TRACE(platform);
        const GameRun::Setup setup{.Options = {"--platform", platform}};
        TestProfile profile;
        {
            GameRun game(profile, setup);
            OpenPackList(game);
            ASSERT_TRUE(TapFirstBuyButton(game));
            game.Do({"until PurchaseSuccessOverlay 5"});
        }
        const std::vector<std::string> bought = Packs(profile);
        ASSERT_EQ(bought.size(), 1U);
        std::filesystem::remove(profile.Folder() / "preferences.sqlite"); // the store keeps what it sold
        GameRun game(profile, setup);
        game.Do({"until Settings", "wait 3", "tap Settings", "until Restore", "tap Restore"});
        const bool restores = std::string(platform) == "ios";
        EXPECT_EQ(game.Try("until PurchaseSuccessOverlay 3")["ok"].AsBool(), false) << "a restore is quiet";
        EXPECT_TRUE(game.Do("ui")["overlay"].IsNull());
        game.Finish();
        EXPECT_EQ(CountCalls(profile, "restore"), restores ? 1 : 0);
        EXPECT_EQ(Packs(profile), restores ? bought : std::vector<std::string>{});
        EXPECT_EQ(AdsActive(profile), !restores);
    }
}

float Coins(const TestProfile& profile) {
    return profile.Read("CurrencyAmount").AsFloat().value_or(0);
}

/// Opens the premium shop from the menu, which shows its button from level 4.
void OpenShop(GameRun& game) {
    game.Do({"until Shop 10", "wait 1", "tap Shop", "until PremiumShopPopup 5", "wait 1"});
}

constexpr float SecondPackCoins = 100000;

// Whatever the sheet's answer to a coin pack, the player learns it, and only a purchase or an approved deferral adds
// the pack's coins, once.
TEST(StoreScenario, EachAnswerOfTheStoreToACoinPackHasItsOverlayAndOnlyAPurchaseAddsCoins) {
    for (const Outcome outcome :
         {Outcome{"buy", "PurchaseSuccessOverlay", true}, Outcome{"cancel", "PurchaseFailedOverlay", false},
          Outcome{"fail", "PurchaseFailedOverlay", false}, Outcome{"defer", nullptr, true}}) {
        SCOPED_TRACE(outcome.Script);
        TestProfile profile;
        profile.Write(FourthLevel);
        GameRun game(profile);
        game.Do(std::string("service store ") + outcome.Script);
        OpenShop(game);
        game.Do("tap CoinPack2");
        EXPECT_EQ(game.Do({"wait 0.5", "ui"})["overlay"].AsString(), "LoadingOverlay");
        if (outcome.Overlay) {
            game.Do(std::string("until ") + outcome.Overlay + " 5");
            game.Do({"until Close 2", "tap Close", "wait 1"});
        } else {
            EXPECT_TRUE(game.Do({"wait 2", "ui"})["overlay"].IsNull()) << "the wait ends without a verdict";
            EXPECT_EQ(Coins(profile), 0) << "nothing before the approval";
            game.Do("wait 6");
            EXPECT_EQ(CountCalls(profile, "approve"), 1);
        }
        const Json ui = game.Do("ui");
        EXPECT_TRUE(ui["overlay"].IsNull());
        EXPECT_EQ(ui["popup"].AsString(), "PremiumShopPopup") << "the shop stays open";
        game.Finish();
        EXPECT_FLOAT_EQ(Coins(profile), outcome.Granted ? SecondPackCoins : 0);
        EXPECT_EQ(AdsActive(profile), !outcome.Granted);
        EXPECT_EQ(CountCalls(profile, "confirm", "velotrix_coinpack2"), outcome.Granted ? 1 : 0);
        EXPECT_TRUE(Packs(profile).empty());
    }
}

// A coin pack whose purchase is killed before the charge costs and gives nothing; one killed after it gives its coins
// once, on the next start at the latest, and a start after that gives nothing more.
TEST(StoreScenario, ACoinPackKilledAtAnyMomentIsGrantedExactlyOnce) {
    constexpr float FirstPackCoins = 25000;
    for (const CrashPoint point : {CrashPoint{"wait 0.5", false}, CrashPoint{"wait 1.5", true},
                                   CrashPoint{"wait 1.9", true}, CrashPoint{"wait 3", true}}) {
        SCOPED_TRACE(point.Wait);
        TestProfile profile;
        profile.Write(FourthLevel);
        {
            GameRun game(profile);
            OpenShop(game);
            game.Do({"tap CoinPack1", point.Wait});
            game.Send("crash");
            game.Finish();
        }
        for (int start = 0; start < 2; ++start) {
            GameRun game(profile);
            game.Do({"until Play 10", "wait 3"});
            EXPECT_TRUE(game.Do("ui")["overlay"].IsNull()) << "nobody is waiting for the purchase any more";
        }
        EXPECT_FLOAT_EQ(Coins(profile), point.Charged ? FirstPackCoins : 0);
        EXPECT_EQ(StoredList(profile, "GrantedTransactions").size(), point.Charged ? 1U : 0U);
        EXPECT_EQ(AdsActive(profile), !point.Charged);
        EXPECT_EQ(CountCalls(profile, "confirm"), 0) << "the last start had nothing left to confirm";
    }
}

// The free coins are paid once for each cooldown: their button goes when tapped, and neither a reopened shop nor a
// new start brings it back before its time.
TEST(StoreScenario, TheFreeCoinsArePaidOnce) {
    constexpr float FreeCoins = 1000;
    TestProfile profile;
    profile.Write(FourthLevel);
    {
        GameRun game(profile);
        OpenShop(game);
        game.Do({"tap ClaimCoins", "wait 1"});
        EXPECT_EQ(game.Try("tap ClaimCoins")["ok"].AsBool(), false);
        game.Do({"tap Close", "wait 1"});
        OpenShop(game);
        EXPECT_EQ(game.Try("until ClaimCoins 1")["ok"].AsBool(), false);
        game.Do("until FreeCoinsVideo 1");
    }
    EXPECT_FLOAT_EQ(Coins(profile), FreeCoins);
    {
        GameRun game(profile);
        OpenShop(game);
        EXPECT_EQ(game.Try("until ClaimCoins 1")["ok"].AsBool(), false);
    }
    EXPECT_FLOAT_EQ(Coins(profile), FreeCoins);
    // Two hours later they are ready again.
    GameRun game(profile, {.Now = "2030-01-02T05:05:05Z"});
    OpenShop(game);
    game.Do({"tap ClaimCoins", "wait 1"});
    game.Finish();
    EXPECT_FLOAT_EQ(Coins(profile), 2 * FreeCoins);
}

// A level-up that reaches the rating's level has the prompt ask on the way home, once.
TEST(StoreScenario, TheRatingPromptAsksOnTheWayHomeAfterALevelUp) {
    TestProfile profile;
    profile.Write({{"Level", 3}, {"WinCountAtCurrentLevel", 2}});
    GameRun game(profile, {.Settings = R"({"showSpInMainMenu": true, "lootboxEnabled": false})"});
    game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal home", "until GameOverPanel 30"});
    game.Do({"until UnlockPopup 20", "tap Close", "until Home 10"});
    EXPECT_EQ(profile.Journal("rating").size(), 1U) << "only set up so far";
    game.Do({"tap Home", "until MainMenuPanel 10", "wait 3"});
    game.Finish();
    std::vector<std::string> calls;
    for (const Json& line : profile.Journal("rating"))
        calls.push_back(line["call"].AsString().value_or(""));
    EXPECT_THAT(calls, ElementsAre("init", "show", "later"));
    EXPECT_EQ(profile.Read("Level").AsInt(), 4);
    EXPECT_EQ(profile.Read("RateUsShown").AsInt(), 1);
}

// A scripted price is what the shop shows and the player pays for each product; a price that is not a number is
// refused.
TEST(StoreScenario, AScriptedPriceIsShownAndPaid) {
    TestProfile profile;
    profile.Write(FourthLevel);
    GameRun game(profile);
    EXPECT_EQ(game.Try("service store buy price=cheap")["ok"].AsBool(), false);
    game.Do("service store buy price=1.99");
    OpenShop(game);
    std::optional<std::string> shown;
    for (const Json& widget : game.Do("ui")["widgets"].Items()) {
        if (widget["name"].AsString() == "CoinPack2")
            shown = widget["text"].AsString();
    }
    EXPECT_EQ(shown, "1.99");
    game.Do({"tap CoinPack2", "until PurchaseSuccessOverlay 5"});
    const std::vector<Json> purchases = profile.Journal("social", "USD");
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_FLOAT_EQ(purchases[0]["value"].AsFloat().value_or(0), 1.99f);
}

} // namespace
