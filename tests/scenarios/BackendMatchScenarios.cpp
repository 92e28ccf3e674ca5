/*
 * Plays short matches through scripted commands and checks what the run leaves behind. One
 * scenario points the game at a scripted server whose replies are malformed or failing, then
 * inspects the requests that server received and the progress kept in the profile. The other plays
 * the same commands on two separate profiles and requires equal stored values and files.
 */
#include "support/GameRun.h"
#include "support/ScriptedServer.h"

using Engine::Json;
using Reply = ScriptedServer::Reply;
using testing::HasSubstr;

namespace {

constexpr const char* ShortMatch = R"({"matchTime":7,"extraTime":1})";

void PlayAMatch(GameRun& game) {
    game.Do({"until Play", "wait 3", "tap Play", "until GameOverPanel 90", "wait 0.5"});
}

TEST(BackendMatchScenario, AMatchIsReportedAndStaysPlayableWhenEveryAnswerIsBad) {
    // The return code and player id are well formed, while later fields have the wrong shape: an
    // array, a bare number, an unclosed brace and a list mixing a number with odd entries.
    const Json handshake = Json::Object({{"ServerReturnCode", 0},
                                         {"playerId", 77},
                                         {"gameSettings", R"({"trackProgress":true,"liveTuneEnabled":true})"},
                                         {"settings", ShortMatch},
                                         {"qualitySetting", Json::Array()},
                                         {"crossPromotion", 5},
                                         {"rewards", "{"},
                                         {"leaderboards", R"([7,{"id":"x"},{"id":3,"mode":2,"expiresOn":9e15}])"}});
    ScriptedServer server;
    server.On("/tracker/initialize", Reply::Ok(handshake.ToText()));
    // The body reports success under a 500 status, so the two contradict each other.
    server.On("/tracker/updatePlayerProgress", Reply::Failure(500, R"({"ServerReturnCode":0})"));
    server.On("/tracker/performance", Reply::CutOff(R"({"ServerReturnCode":0})"));
    server.On("/leaderboard/getRankingList", Reply::Ok(R"([{"leaderboardId":3,"players":"none"}])"));
    const TestProfile profile;
    GameRun game(profile, {.Backend = server.Url()});
    PlayAMatch(game);

    // The last report must hold both steps, although every earlier one was answered with a
    // failure.
    const std::string progress = server.Requests("/tracker/updatePlayerProgress").back().Field("progress");
    EXPECT_THAT(progress, HasSubstr(R"("stepName":"GameStart")"));
    EXPECT_THAT(progress, HasSubstr(R"("stepName":"L01")"));
    EXPECT_THAT(profile.Read("playerProgress").ToText(), HasSubstr("L01"));
    EXPECT_EQ(server.Requests("/tracker/performance").at(0).Field("qualitySetting"), "10");
}

// A purchase too: the store numbers its transactions from the profile alone.
TEST(BackendMatchScenario, TheSameOptionsAndCommandsGiveTheSameRun) {
    const std::array<TestProfile, 2> profiles;
    for (const TestProfile& profile : profiles) {
        profile.Write({{"Level", 4}, {"LeagueReady", true}});
        // The run ends with each pass of the loop, so both are over before their files are
        // compared.
        GameRun game(profile, {.Settings = ShortMatch});
        game.Do({"until Shop 10", "wait 1", "tap Shop", "until PremiumShopPopup 5", "wait 1", "tap CoinPack1",
                 "until PurchaseSuccessOverlay 5", "until Close 2", "tap Close", "wait 1", "tap Close", "until Play",
                 "wait 3", "tap Play"});
        ASSERT_TRUE(PassRankChange(game, 90)) << "the match's points lift the player";
        game.Do({"until GameOverPanel 30", "wait 0.5"});
    }
    // Without this count, two runs that both bought nothing would still compare equal.
    ASSERT_EQ(profiles[0].Journal("store", "velotrix_coinpack1").size(), 3U) << "purchase, buy and confirm";
    EXPECT_EQ(profiles[0].Read(), profiles[1].Read());
    for (const char* file : {"journal.jsonl", "backend-leagues.json"})
        EXPECT_EQ(profiles[0].ReadFile(file), profiles[1].ReadFile(file)) << file;
}

} // namespace
