/*
 * Runs the game's real client against a local backend and checks that startup, leagues, cross
 * promotion and the various reports get answers the client accepts. The fixture swaps the backend
 * address before the scene is launched, so the requests that follow go to that backend. The single
 * test drives the features in turn over simulated frames, gathers log lines and events on the way,
 * and reads much of the outcome at the end from flags in the player's data and wording in the log.
 */
#include "standins/backend/LocalBackend.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmReporting.h"
#include "backend/progress/OrvGmPlayerProgress.h"
#include "backend/promotion/OrvGmCrossPromotion.h"
#include "backend/tuning/OrvGmLiveTune.h"
#include "data/PlayerData.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Log.h"
#include "engine/device/AppInfo.h"
#include "engine/storage/Preferences.h"
#include "framework/OrvLog.h"
#include "leagues/LeaderboardController.h"
#include "leagues/OrvLeaderboardController.h"
#include "services/push/PushNotificationController.h"
#include "support/BackendTest.h"

#include <filesystem>

using namespace Engine;
using namespace Orvanta;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The game's own client, talking to the local backend instead of a scripted server.
class LocalBackendTest : public BackendTest {
protected:
    // The base constructor has already pointed the address at its scripted server, and `_backend`
    // exists by the time this body runs, so this assignment is the one that holds.
    LocalBackendTest() { AppInfo::Current().BackendUrl = _backend.Url(); }

    static OrvLeaderboardController& Controller() { return *OrvLeaderboardController::Instance(); }

    static std::vector<LeaderboardState> States() {
        std::vector<LeaderboardState> states;
        for (const int id : OrvPlayerData::LeagueIds().Items())
            states.push_back(Controller().GetLeaderboardById(id)->State());
        return states;
    }

    // Declared ahead of `_backend`, whose initialiser reads this path. Members are destroyed in
    // reverse, so the folder also outlives the backend.
    TemporaryFolder _profile;
    StandIns::LocalBackend _backend{{.ProfileFolder = _profile.Path(),
                                     .RemoteSettings = Json::Object({{"cpEnabled", true}}),
                                     .CountryCode = "FI",
                                     .Now = DateTime::UtcNow(),
                                     .Seed = 1,
                                     .RankPrize = &Game::LeaderboardController::RankPrize}};
};

TEST_F(LocalBackendTest, EveryRequestOfTheClientIsAnsweredInAFormThatItTakes) {
    std::string log;
    OrvLog::SetDebugModeOn(true);
    Log::Written.Subscribe([&](LogKind, std::string_view line) { (log += line) += '\n'; });
    std::vector<std::string> ready;
    OrvGmCrossPromotion::CrossPromotionIsReady.Subscribe(
        [&](const CrossPromotionData& promotion) { ready.push_back(promotion.CachedVideoLocalPath); });
    // Launch rather than Start, which would script a handshake on the base's server, where this
    // client no longer calls. Launch runs no frame, so the level and league flag below are set
    // before the first one.
    Launch();
    Game::PlayerData::Instance().SetLevel(4);
    Game::PlayerData::Instance().SetLeagueReady(true);
    ASSERT_TRUE(RunUntil(OrvGm::IsInitialized));
    RunSeconds(3);

    // Each also matches an empty list, so the count is pinned first to keep the check on the
    // states from passing with no boards.
    ASSERT_EQ(OrvPlayerData::LeagueIds().Count(), 3);
    EXPECT_THAT(States(), Each(LeaderboardState::Updated));
    const Leaderboard& league = *Controller().GetLeaderboardByMode(LeaderboardModes::League);
    EXPECT_EQ(std::pair(league.Data.PromotionRank, league.Data.RelegationRank), std::pair(5, 0));
    Controller().IncreaseScore(3, OrvPlayerData::LeagueIds().Items());
    RunSeconds(0.5);
    EXPECT_THAT(States(), Each(LeaderboardState::Updated));
    EXPECT_EQ(league.PlayerPreviousRank(), 30);
    bool refreshed = false;
    OrvLeaderboardController::LeaderboardsRefreshed.Subscribe([&] { refreshed = true; });
    Controller().RefreshLeaderboards();
    RunSeconds(0.5);
    EXPECT_TRUE(refreshed);

    ASSERT_EQ(ready.size(), 1u);
    EXPECT_TRUE(std::filesystem::file_size(ready[0]) > 0) << "the promotion's video";
    const CrossPromotionData promotion = OrvGm::CrossPromotion().CrossPromotionData();
    OrvGm::CrossPromotion().TrackImpression(promotion);
    OrvGm::CrossPromotion().NotifyPromotionShown(promotion);
    OrvGm::CrossPromotion().RedirectToAppPage(promotion);

    OrvGm::PlayerProgress().StartProgress("L05");
    OrvGm::PlayerProgress().StopProgress("L05", 1);
    OrvPlayerData::SetConversionData(R"({"af_status":"Organic"})");
    OrvGm::Reporting().UpdatePlayerAttribution();
    OrvPlayerData::SetOneSignalId("id");
    OrvPlayerData::SetPushToken("token");
    PushNotificationController::PushAttributesAvailable.Raise("id", "token");
    OrvPlayerData::SetAdvertisingId("ad-id");
    OrvGm::Reporting().UpdatePlayerAdvertisingId(true);
    OrvGm::LiveTune().TakeSnapshot(5);
    RunSeconds(6);
    OrvGm::LiveTune().ApplyResult();
    Runtime().SetPaused(true);
    RunSeconds(1);
    Runtime().SetPaused(false);
    RunSeconds(1);

    EXPECT_EQ(ready.size(), 2u) << "the next promotion";
    EXPECT_FALSE(Preferences::HasKey("playerProgress"));
    EXPECT_TRUE(OrvPlayerData::IsAttributionUpdated());
    EXPECT_TRUE(OrvPlayerData::PushTokenSent());
    EXPECT_TRUE(OrvPlayerData::IsAdvertisingIdUpdated());
    // The wanted lines prove that the log was captured; without them the absence checks below
    // would pass on empty text. HasSubstr minds case, which is why one word is listed there in
    // several spellings.
    for (const char* success : {"Performance report is sent!", "Orv Ad Click Request Succeeded",
                                "Adjust Track Request Succeeded", "Session report Duration"})
        EXPECT_THAT(log, HasSubstr(success));
    for (const char* failure : {"FAILED", "REJECTED", "Failed", "failed", "Server Error", "CAN NOT", "invalid"})
        EXPECT_THAT(log, Not(HasSubstr(failure)));
    // The handler refers to the local string, so it must be gone before anything is logged after
    // this body returns.
    Log::Written.Clear();
}

} // namespace
