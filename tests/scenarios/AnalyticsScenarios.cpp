#include "support/GameRun.h"

#include <fmt/core.h>

using Engine::Json;
using testing::ElementsAre;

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
    EXPECT_EQ(attribution["league"].AsString(), std::to_string(*social["league"].AsInt()));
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

    const std::optional<Json> conversion = Json::Parse(profile.Read("ConversionData").AsString().value_or(""));
    ASSERT_TRUE(conversion);
    EXPECT_THAT(Keys(*conversion), ElementsAre("af_status", "appsFlyerId"));
    EXPECT_EQ(profile.Read("IsAttributionUpdated").AsInt(), 1) << "the backend acknowledged the conversion data";

    // A later start is no first session, and keeps the conversion data of the first.
    {
        GameRun game(profile);
        game.Do({"until Play", "wait 2"});
    }
    EXPECT_TRUE(profile.Journal("social", "FirstSession").empty());
    EXPECT_EQ(profile.Read("ConversionData").AsString(), conversion->ToText());
}

} // namespace
