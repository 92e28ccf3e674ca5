#include "support/GameRun.h"
#include "support/UiSnapshot.h"

using Engine::Json;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// The texts of the league's rows in sight, top first.
std::vector<std::string> Rows(const Json& ui) {
    std::vector<std::pair<double, std::string>> rows;
    for (const Json& widget : ui["widgets"].Items()) {
        if (widget["name"].AsString() == "Row")
            rows.emplace_back(widget["rect"].Items().at(1).AsDouble().value_or(0), Text(widget["text"]));
    }
    std::ranges::sort(rows);
    std::vector<std::string> texts;
    for (const auto& [top, text] : rows)
        texts.push_back(text);
    return texts;
}

/// The rank that the row of that name shows; 0 when no row in sight is the player's.
int RankOf(const std::vector<std::string>& rows, const std::string& name) {
    for (const std::string& row : rows) {
        if (row.find(". " + name + " ") != std::string::npos)
            return std::stoi(row);
    }
    return 0;
}

// A player at the leagues' level opens them from the menu: three boards, each with the time left in its season, the
// own row among the rivals and pinned to the edge once scrolled away from, the promotion zone and a card for any
// row. A win then climbs the League board, which the rank-change panel shows before the result.
TEST(LeagueScenario, TheLeaguesOpenFromTheMenuAndAWinShowsTheClimb) {
    TestProfile profile;
    profile.Write({{"Level", 4}});
    GameRun game(profile);
    const std::string name = Text(WidgetNamed(game.Do({"until Play", "wait 3", "ui"}), "PlayerName")["text"]);
    ASSERT_FALSE(name.empty());

    Json ui = game.Do({"tap League", "until LeaderboardPopup 10", "wait 1.5", "ui"});
    for (const char* tab : {"LeagueTab", "RegionalTab", "GlobalTab"})
        EXPECT_FALSE(WidgetNamed(ui, tab).IsNull()) << tab;
    EXPECT_THAT(Text(WidgetNamed(ui, "RemainingTimeText")["text"]), StartsWith("Time left: 23:59:"));
    EXPECT_EQ(RankOf(Rows(ui), name), 30) << "a new player starts last, and the list opens at the own row";

    // Up to the top: the promotion zone, and the own row pinned to the bottom edge.
    for (int drag = 0; drag < 3; ++drag)
        game.Do({"down 270 320", "move 270 500", "move 270 700", "move 270 900", "up", "wait 0.5"});
    ui = game.Do({"wait 2", "ui"});
    EXPECT_EQ(Text(WidgetNamed(ui, "Zone")["text"]), "PROMOTION ZONE");
    const std::vector<std::string> top = Rows(ui);
    ASSERT_FALSE(top.empty());
    EXPECT_THAT(top.front(), StartsWith("1. "));
    EXPECT_EQ(RankOf(top, name), 30) << "pinned";

    const std::pair<const char*, const char*> boards[] = {{"RegionalTab", "2d 23h"}, {"GlobalTab", "6d 23h"}};
    for (const auto& [tab, countdown] : boards) {
        ui = game.Do({("tap " + std::string(tab)).c_str(), "wait 1.5", "ui"});
        EXPECT_EQ(Text(WidgetNamed(ui, "RemainingTimeText")["text"]), countdown) << tab;
        EXPECT_GT(RankOf(Rows(ui), name), 30) << tab;
    }

    ui = game.Do({"tap Row", "wait 1", "ui"});
    EXPECT_THAT(Text(ui["overlay"]), StartsWith("PlayerInfo"));
    // The back key closes the card first, and then the list under it.
    ui = game.Do({"back", "wait 1", "ui"});
    EXPECT_TRUE(ui["overlay"].IsNull());
    EXPECT_EQ(Text(ui["popup"]), "LeaderboardPopup");
    ui = game.Do({"back", "wait 1", "ui"});
    EXPECT_TRUE(ui["popup"].IsNull());

    // Opened again, it shows the tab that was left open.
    ui = game.Do({"tap League", "until LeaderboardPopup 10", "wait 1.5", "ui"});
    EXPECT_EQ(Text(WidgetNamed(ui, "RemainingTimeText")["text"]), "6d 23h");
    game.Do({"tap Close", "wait 1"});

    game.Do({"tap Play", "kickoff", "goal home", "until LeaderboardProgressPanel 30", "wait 4"});
    ui = game.Do("ui");
    EXPECT_EQ(Text(ui["panel"]), "LeaderboardProgressPanel");
    const int climbed = RankOf(Rows(ui), name);
    EXPECT_GT(climbed, 0);
    EXPECT_LT(climbed, 30);
    EXPECT_THAT(Text(WidgetNamed(ui, "RemainingTimeText")["text"]), HasSubstr("Time left"));
    game.Do({"tap Close", "until GameOverPanel 10"});
}

// Without a connection the league button waits for one, and works again once it is back.
TEST(LeagueScenario, TheLeaguesWaitForAConnection) {
    TestProfile profile;
    profile.Write({{"Level", 4}});
    GameRun game(profile);
    game.Do({"until Play", "wait 3", "net off", "wait 2"});
    EXPECT_NE(game.Try("tap League")["ok"], Json(true));
    EXPECT_TRUE(game.Do({"wait 1", "ui"})["popup"].IsNull());
    game.Do({"net on", "wait 2", "tap League", "until LeaderboardPopup 10"});
}

} // namespace
