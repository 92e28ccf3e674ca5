#include "support/GameRun.h"
#include "support/Held.h"
#include "support/ScriptedServer.h"

#include <fmt/core.h>

using Engine::Json;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

std::vector<std::string> Keys(const Json& data) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : data.Members())
        keys.push_back(key);
    return keys;
}

/// The data of the one event of that name that the service was given.
Json EventData(const TestProfile& profile, const std::string& service, const std::string& name) {
    const std::vector<Json> lines = profile.Journal(service, name);
    EXPECT_EQ(lines.size(), 1U) << service << " " << name;
    return lines.empty() ? Json::Object() : lines.front()["data"];
}

/// The data of every event of that name that the service was given, in order, each as compact JSON text.
std::vector<std::string> Sent(const TestProfile& profile, const std::string& service, const std::string& name) {
    std::vector<std::string> sent;
    for (const Json& line : profile.Journal(service, name)) {
        if (line["call"].AsString() == "event")
            sent.push_back(line["data"].ToText());
    }
    return sent;
}

/// What one event carries to each service: numbers as numbers to the social one, and all as texts to the other.
struct Expected {
    const char* Name;
    std::vector<std::string> Social;      ///< One entry for each time that it is sent.
    std::vector<std::string> Attribution; ///< Likewise.
    bool Summed = true;                   ///< The social service counts it with the value 1, else with none.
};

std::vector<std::string> Normalised(const std::vector<std::string>& texts) {
    std::vector<std::string> normalised;
    for (const std::string& text : texts)
        normalised.push_back(Held(Json::Parse(text)).ToText());
    return normalised;
}

/// Each event reached both services as often as expected, with its parameters in order and in their text forms,
/// and the social one counted each as expected.
void ExpectSent(const TestProfile& profile, const std::vector<Expected>& events) {
    for (const Expected& event : events) {
        SCOPED_TRACE(event.Name);
        EXPECT_THAT(Sent(profile, "social", event.Name), ElementsAreArray(Normalised(event.Social)));
        EXPECT_THAT(Sent(profile, "attribution", event.Name), ElementsAreArray(Normalised(event.Attribution)));
        for (const Json& line : profile.Journal("social", event.Name))
            EXPECT_EQ(line["value"].AsFloat(), event.Summed ? std::optional(1.0f) : std::nullopt);
    }
}

TEST(AnalyticsScenarios, AMatchAndTheShopReachBothServicesAndTheConversionDataTheBackend) {
    TestProfile profile;
    {
        GameRun game(profile, {.Settings = R"({"matchTime": 5})"});
        game.Do(
            {"until Play", "tap Customize", "wait 1", "back", "wait 1", "tap Play", "kickoff", "autoplay", "wait 3"});
    }
    const Json social = EventData(profile, "social", "GameEnd");
    const Json attribution = EventData(profile, "attribution", "GameEnd");
    const std::vector<std::string> order = {
        "league",         "leagueCategory", "matchResult", "duration", "durationCategory",
        "match",          "shootCount",     "slideCount",  "stadium",  "leagueMatch",
        "leagueWinCount", "jerseyID",       "hatID",       "ballID",   "coin"};
    EXPECT_EQ(Keys(social), order);
    EXPECT_EQ(Keys(attribution), order);
    EXPECT_TRUE(social["league"].IsInteger());
    EXPECT_TRUE(social["coin"].IsNumber());
    EXPECT_EQ(attribution["league"].AsString(), std::to_string(Held(social["league"].AsInt())));
    EXPECT_EQ(attribution["matchResult"].AsString(), "Win");
    const int duration = social["duration"].AsInt().value_or(0);
    const int top = (duration + 4) / 5 * 5;
    EXPECT_EQ(attribution["durationCategory"].AsString(), fmt::format("{}-{}", top - 4, top));
    EXPECT_FALSE(attribution["jerseyID"].AsString().value_or("").empty());
    for (const auto& [key, value] : attribution.Members())
        EXPECT_TRUE(value.IsString()) << key;

    const Json league = EventData(profile, "attribution", "LeagueComplete");
    EXPECT_THAT(Keys(league), ElementsAre("leagueCategory", "league"));
    EXPECT_EQ(league["league"].AsString(), "2");
    EXPECT_EQ(EventData(profile, "social", "FirstSession")["Source"].AsString(), "Organic");
    EXPECT_EQ(EventData(profile, "social", "ShopScreen").Size(), 0);
    EXPECT_EQ(profile.Journal("social", "GameEnd").front()["value"].AsFloat(), 1.0f);

    const Json conversion = Held(Json::Parse(profile.Read("ConversionData").AsString().value_or("")));
    EXPECT_THAT(Keys(conversion), ElementsAre("af_status", "appsFlyerId"));
    EXPECT_EQ(profile.Read("IsAttributionUpdated").AsInt(), 1) << "the backend acknowledged the conversion data";

    // A later start is no first session, and keeps the conversion data of the first.
    {
        GameRun game(profile);
        game.Do({"until Play", "wait 2"});
    }
    EXPECT_TRUE(profile.Journal("social", "FirstSession").empty());
    EXPECT_EQ(profile.Read("ConversionData").AsString(), conversion.ToText());
}

// The upgrade lessons, the upgrades, the item shop and the special offer, each as the player meets them on the menu,
// and the purchase of the offer: its start and its price go to the attribution service as events of their own, and to
// the social service as its purchase.
TEST(AnalyticsScenarios, TheMenusLessonsUpgradesItemsAndOfferReachBothServices) {
    TestProfile profile;
    profile.Write({{"Level", 5}, {"CurrencyAmount", 20000.0}});
    {
        GameRun game(profile, {.Settings = R"({"spEnabled": true, "showSpInMainMenu": true})"});
        game.Do({"until Upgrades", "wait 3", "tap Upgrades", "until UpgradePanel 5", "wait 1", "tap BuyShootingPower",
                 "wait 1", "tap BuySpeed", "wait 1", "tap Close", "until MainMenuPanel 5", "wait 1"});
        game.Do({"tap Customize", "until CustomizationPanel 5", "wait 1", "tap BuyHat3", "wait 2", "tap Close",
                 "until MainMenuPanel 5", "wait 1"});
        game.Do({"tap StarterPack", "until PremiumShopStarterPackPanel 5", "wait 0.5", "tap Buy",
                 "until PurchaseSuccessOverlay 10", "wait 1", "tap Close", "until MainMenuPanel 5"});
    }
    const std::vector<Json> bought = profile.Journal("store", "velotrix_equipmentoffer1");
    const auto charge = std::ranges::find(bought, std::optional<std::string>("buy"),
                                          [](const Json& line) { return line["call"].AsString(); });
    ASSERT_NE(charge, bought.end());
    const std::string transaction = (*charge)["data"]["transaction"].AsString().value_or("");
    ExpectSent(profile,
               {
                   {"TutorialFunnel", {R"({"Step":1})", R"({"Step":2})"}, {R"({"Step":"1"})", R"({"Step":"2"})"}},
                   {"UpgradeScreen", {"{}"}, {"{}"}},
                   {"ShootingPowerUpgrade", {R"({"price":3000.0,"level":1})"}, {R"({"price":"3000","level":"1"})"}},
                   {"SpeedUpgrade", {R"({"price":3000.0,"level":1})"}, {R"({"price":"3000","level":"1"})"}},
                   {"ShopScreen", {"{}"}, {"{}"}},
                   {"SkinUnlock",
                    {R"({"skinID":"Hat Party Hat","cost":1000,"tier":"Tier 1"})"},
                    {R"({"skinID":"Hat Party Hat","cost":"1000","tier":"Tier 1"})"}},
                   {"SpecialOffer", {"{}"}, {"{}"}},
                   {"Payment Initialized",
                    {R"({"Type":"NonConsumable","Source":"Organic"})"},
                    {R"({"Type":"NonConsumable","Source":"Organic"})"}},
                   {"af_initiated_checkout", {}, {"{}"}},
                   {"af_purchase",
                    {},
                    {R"({"af_content_id":"velotrix_equipmentoffer1","af_revenue":"2.093","af_currency":"USD",)"
                     R"("Product Title":"Starter Pack","af_description":"","af_receipt_id":")" +
                     transaction + R"(","Source":"Organic"})"}},
               });

    // The social service hears of the purchase itself, at its full price.
    const std::vector<Json> purchases = profile.Journal("social", "USD");
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(purchases[0]["call"].AsString(), "purchase");
    EXPECT_EQ(purchases[0]["value"].AsFloat(), 2.99f);
    EXPECT_EQ(purchases[0]["data"].ToText(),
              R"({"Content ID":"velotrix_equipmentoffer1","Product Title":"Starter Pack",)"
              R"("Description":"","Transaction Identifier":")" +
                  transaction + R"(","Source":"Organic"})");
}

// The leagues and a player's card, opened from one of their rows.
TEST(AnalyticsScenarios, TheLeaguesAndAPlayersCardReachBothServices) {
    TestProfile profile;
    profile.Write({{"Level", 4}, {"LeagueReady", true}});
    {
        GameRun game(profile);
        game.Do({"until League", "wait 3", "tap League", "until LeaderboardPopup 10", "wait 2", "tap Row",
                 "until PlayerInfoUpgradesOverlay 5", "wait 1", "tap Close", "wait 1", "tap Close", "wait 1"});
    }
    ExpectSent(profile, {{"LeaderboardScreen", {"{}"}, {"{}"}}, {"ProfileScreen", {"{}"}, {"{}"}}});
}

/// A daily quest one match short of done.
constexpr const char* OneMatchToPlay =
    R"({"Quests":[{"Id":"Play_Easy","ExpiresOn":3155378975999999999,"IsClaimed":false,"Reward":212,"Progress":1,)"
    R"("Task":{"$type":"PlayMatchTask","Type":2,"TargetValue":2,"TaskCategory":2,"Difficulty":0,"RequireWin":false,)"
    R"("RequireStreak":false}}],"ExpiresOn":{"value":135381134451000000},"IsClaimed":false})";

// A match that completes a quest, the interstitial after it and two videos for its coins, the first closed early.
TEST(AnalyticsScenarios, AMatchItsQuestAndItsAdsReachBothServices) {
    TestProfile profile;
    profile.Write({{"Level", 2},
                   {"WinCountAtCurrentLevel", 0},
                   {"NextTimeInterstitialWillBeWatched", "01/01/2030 00:00:00"},
                   {"DailyQuest", OneMatchToPlay}});
    {
        GameRun game(profile, {.Settings = R"({"matchTime": 5})"});
        game.Do({"until Play", "wait 3", "service ads skip", "tap Play", "autoplay", "until QuestPanel 20", "wait 1",
                 "tap Done", "until Multiply 20", "tap Multiply", "wait 8", "service ads watch", "until Multiply 20",
                 "tap Multiply", "wait 8"});
    }
    const std::vector<std::string> none = {"{}"};
    ExpectSent(
        profile,
        {
            {"QuestComplete", {R"({"questID":"Play_Easy"})"}, {R"({"questID":"Play_Easy"})"}},
            {"LiveTuneComplete", {R"({"quality":10,"source":"Runtime"})"}, {R"({"quality":"10","source":"Runtime"})"}},
            {"BannerWatched", none, none},
            {"InterstitialAttempt", none, none},
            {"InterstitialShow", none, none},
            {"InterstitialWatched", none, none},
            {"RewardedShow", {"{}", "{}"}, {"{}", "{}"}},
            {"RewardedVideoWatched", none, none},
            {"RewardedVideoDetails",
             {R"({"Reason":"MultiplyCoins","Result":"Aborted"})", R"({"Reason":"MultiplyCoins","Result":"Watched"})"},
             {R"({"Reason":"MultiplyCoins","Result":"Aborted"})", R"({"Reason":"MultiplyCoins","Result":"Watched"})"}},
        });
    EXPECT_EQ(Sent(profile, "social", "GameEnd").size(), 1U);

    // What an ad earned goes to the social service alone, at once.
    std::vector<std::string> kinds;
    for (const Json& line : profile.Journal("social", "fb_mobile_content_view")) {
        kinds.push_back(line["data"]["fb_content_type"].AsString().value_or(""));
        EXPECT_EQ(Keys(line["data"]), (std::vector<std::string>{"fb_content_type", "fb_currency"}));
        EXPECT_GT(line["value"].AsFloat().value_or(0), 0.0f);
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({"Banner", "Interstitial", "Rewarded Video"}));
    EXPECT_THAT(Sent(profile, "attribution", "fb_mobile_content_view"), IsEmpty());
}

// A backend that puts the player into an A/B test hears of the install's campaign and of the push token, and the
// services hear of the test's first session.
TEST(AnalyticsScenarios, AnAbTestsFirstSessionIsReportedAndTheConversionDataAndPushTokenReachTheBackend) {
    using Reply = ScriptedServer::Reply;
    ScriptedServer server;
    server.On("/tracker/initialize", Reply::Ok(Json::Object({{"ServerReturnCode", 0},
                                                             {"playerId", 77},
                                                             {"abTestId", 3},
                                                             {"abTestGroup", 2},
                                                             {"gameSettings", R"({"pushEnabled": true})"},
                                                             {"settings", "{}"}})
                                                   .ToText()));
    for (const char* path : {"/tracker/updatePlayerAppsFlyerAttributes", "/tracker/updatePlayerPushAttributes"})
        server.On(path, Reply::Ok(R"({"ServerReturnCode":0})"));
    TestProfile profile;
    {
        GameRun game(profile, {.Backend = server.Url()});
        game.Do({"service attribution campaign", "until Play", "wait 3"});
    }
    ExpectSent(profile, {{"FirstSession", {R"({"Source":"Organic"})"}, {R"({"Source":"Organic"})"}},
                         {"AbTestFirstSession", {R"({"Id":"3","Group":"2"})"}, {R"({"Id":"3","Group":"2"})"}}});

    const std::vector<ScriptedServer::Request> attribution =
        server.Requests("/tracker/updatePlayerAppsFlyerAttributes");
    ASSERT_EQ(attribution.size(), 1U);
    EXPECT_EQ(attribution[0].Field("playerId"), "77");
    const std::optional<Json> conversion = Json::Parse(attribution[0].Field("conversionData"));
    ASSERT_TRUE(conversion);
    EXPECT_THAT(Keys(*conversion),
                ElementsAre("af_status", "media_source", "campaign", "af_adset", "af_ad", "appsFlyerId"));
    EXPECT_EQ((*conversion)["af_status"].AsString(), "Non-organic");
    EXPECT_EQ(profile.Read("ConversionData").AsString(), attribution[0].Field("conversionData"));
    EXPECT_EQ(profile.Read("IsAttributionUpdated").AsInt(), 1);

    const std::vector<ScriptedServer::Request> push = server.Requests("/tracker/updatePlayerPushAttributes");
    ASSERT_EQ(push.size(), 1U);
    const std::string token = Json::Parse(profile.ReadFile("push.json")).value()["pushToken"].AsString().value_or("");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(push[0].Field("pushToken"), token);
}

// On an Apple phone the player answers the game's own question and then the phone's, and each answer reaches the
// services with the A/B test that the backend put the player into.
TEST(AnalyticsScenarios, OnAnApplePhoneTheAnswersToTheTrackingQuestionsCarryTheAbTest) {
    using Reply = ScriptedServer::Reply;
    ScriptedServer server;
    server.On("/tracker/initialize",
              Reply::Ok(Json::Object({{"ServerReturnCode", 0},
                                      {"playerId", 77},
                                      {"abTestId", 3},
                                      {"abTestGroup", 2},
                                      {"gameSettings", "{}"},
                                      {"settings", R"({"idfaAuthorizationWithCustomUi": true})"}})
                            .ToText()));
    TestProfile profile;
    {
        GameRun game(profile, {.Backend = server.Url(), .Options = {"--platform", "ios"}});
        game.Do({"service consent deny", "until IDFAAuthorizationOverlay 20", "wait 0.5", "tap Allow", "wait 2",
                 "until Play"});
    }
    const std::string prompt = R"("AtStart":"True","IsInitial":"True","Count":"1"})";
    ExpectSent(
        profile,
        {
            {"ATTCustomOverlay",
             {R"({"AbTestId":3,"AbTestGroup":2,"Result":"Allow","AtStart":"True","IsInitial":"True","Count":1})"},
             {R"({"AbTestId":"3","AbTestGroup":"2","Result":"Allow",)" + prompt},
             false},
            {"ATTNativeOverlay",
             {},
             {R"({"AbTestId":"3","AbTestGroup":"2","Result":"Initiated",)" + prompt,
              R"({"AbTestId":"3","AbTestGroup":"2","Result":"Denied",)" + prompt}},
        });
}

// Scripted conversion data is laid over the stand-in's own: the game keeps it on a first launch only, and what is
// not an object, or comes with an outcome that sends none, is refused.
TEST(AnalyticsScenarios, ScriptedConversionDataIsWhatTheGameKeeps) {
    struct Case {
        const char* Data;
        std::optional<std::string> Campaign; ///< What is kept.
    };
    for (const Case& scripted : {Case{R"({"campaign": "Spring sale"})", "Spring sale"},
                                 Case{R"({"campaign": "Spring sale", "is_first_launch": false})", std::nullopt}}) {
        SCOPED_TRACE(scripted.Data);
        TestProfile profile;
        {
            GameRun game(profile);
            EXPECT_EQ(game.Try("service attribution fail data={}")["ok"].AsBool(), false);
            EXPECT_EQ(game.Try("service attribution campaign data=[1]")["ok"].AsBool(), false);
            game.Do(std::string("service attribution campaign data=") + scripted.Data);
            game.Do({"until Play", "wait 2"});
        }
        const std::optional<Json> kept = Json::Parse(profile.Read("ConversionData").AsString().value_or(""));
        EXPECT_EQ(kept ? (*kept)["campaign"].AsString() : std::nullopt, scripted.Campaign);
    }
}

} // namespace
