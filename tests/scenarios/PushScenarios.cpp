/*
 * Follows push messaging through whole runs of the game: registration on both platforms, coins
 * given by an opened notification, and the reminder for the free coins. Commands steer the game,
 * and much of the outcome is read from the profile, whose journal lists the push calls and whose
 * rows hold what the game stored. Where stored rows are checked, the run has ended first, because
 * its block has closed or its temporary is gone.
 */
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/Held.h"

using Engine::Json;
using testing::HasSubstr;
using testing::Not;

namespace {

using PushScenario = EngineTest;

// An entry without a call gives an empty string, so the list keeps the journal's length and order.
std::vector<std::string> PushCalls(const TestProfile& profile) {
    std::vector<std::string> calls;
    for (const Json& entry : profile.Journal("push"))
        calls.push_back(entry["call"].AsString().value_or(""));
    return calls;
}

bool Contains(const std::vector<std::string>& calls, const std::string& call) {
    return std::ranges::find(calls, call) != calls.end();
}

TEST_F(PushScenario, AnAndroidPhoneRegistersAndItsTokenReachesTheBackendButNoLog) {
    const TestProfile profile;
    std::string errors;
    {
        GameRun game(profile, {.Options = {"--verbose"}});
        game.Do({"until Play", "wait 2"});
        errors = game.Errors();
    }
    const std::vector<std::string> calls = PushCalls(profile);
    EXPECT_TRUE(Contains(calls, "register") && Contains(calls, "idsAvailable") && Contains(calls, "subscription"));
    EXPECT_EQ(profile.Read("PushTokenSent"), Json(1));
    EXPECT_EQ(profile.Read("PushRegistered"), Json(1));

    const std::string token = Held(Held(Json::Parse(profile.ReadFile("push.json")))["pushToken"].AsString());
    // Asserted first because every text contains the empty string, so with an empty token the two
    // checks below would fail without showing the cause.
    ASSERT_FALSE(token.empty());
    EXPECT_THAT(errors, Not(HasSubstr(token)));
    EXPECT_THAT(profile.ReadFile("journal.jsonl"), Not(HasSubstr(token)));
}

TEST_F(PushScenario, ADeviceRegisteredWithoutItsIdsAsksForThemAtTheNextStart) {
    const TestProfile profile;
    // The service knows the device, but its ids never reached the game.
    profile.Write({{"PushRegistered", true}});
    profile.WriteFile("push.json", R"({"registered": true})");
    // The game is a temporary, so its run is over at the end of this statement, before the journal
    // and the rows are read.
    GameRun(profile).Do({"until Play", "wait 2"});
    const std::vector<std::string> calls = PushCalls(profile);
    EXPECT_FALSE(Contains(calls, "register"));
    EXPECT_TRUE(Contains(calls, "ids"));
    EXPECT_NE(profile.Read("OneSignalId"), Json(""));
    EXPECT_EQ(profile.Read("PushTokenSent"), Json(1));
}

TEST_F(PushScenario, OnlyAPositiveWholeNumberOfCoinsFromANotificationIsGiven) {
    const TestProfile profile;
    GameRun game(profile);
    game.Do({"until Play", "wait 1"});
    // None of these holds a positive whole number in range: 4294967296 is 2 to the power of 32,
    // one more than an unsigned 32-bit integer holds, and cut to 32 bits it would be 0.
    for (const char* data : {"", R"({"soft": 0})", R"({"soft": -3})", R"({"soft": "lots"})", R"({"soft": 2.5})",
                             R"({"soft": 4294967296})", R"({"other": 10})"}) {
        SCOPED_TRACE(data);
        game.Do("push open " + std::string(data));
        EXPECT_TRUE(game.Do({"wait 1", "ui"})["popup"].IsNull());
    }
    // The amount may also come as text. This popup shows too that an opened notification can give
    // coins in this very run, so its absence above means a refusal.
    game.Do(R"(push open {"soft": "500"})");
    EXPECT_EQ(game.Do("until OrvRewardPopup 5")["ok"], Json(true));
}

// A video claim of the free coins restarts their wait, also in a later run: the reminder moves with it, and no
// earlier one stays to say that coins are ready before they are.
TEST_F(PushScenario, TheFreeCoinsKeepOneReminderForTheWaitInForce) {
    const TestProfile profile;
    profile.Write({{"Level", 4}});
    const std::initializer_list<const char*> openShop = {"until Shop 10", "wait 1", "tap Shop",
                                                         "until PremiumShopPopup 5", "wait 1"};
    Json first;
    {
        GameRun game(profile);
        game.Do(openShop);
        const std::vector<Json> reminders =
            game.Do({"tap ClaimCoins", "wait 2", "push reminders"})["reminders"].Items();
        ASSERT_EQ(reminders.size(), 1u);
        first = reminders[0]["send_after"];
    }
    GameRun game(profile);
    game.Do(openShop);
    const std::vector<Json> reminders =
        game.Do({"until FreeCoinsVideo 5", "wait 5", "tap FreeCoinsVideo", "wait 8", "push reminders"})["reminders"]
            .Items();
    // A single reminder could still be the old one, so its time is also compared with that of the
    // first run.
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_NE(reminders[0]["send_after"], first) << "the reminder of the wait that the video restarted";
}

TEST_F(PushScenario, AnApplePhoneAsksAfterAMatchAndRegistersOnlyOnYes) {
    struct Answer {
        const char* Button;
        bool Asked; ///< The question is settled for good.
        bool Registered;
    };
    // Option2 leaves the question open and registers nothing, so neither row is expected to be 1;
    // Option3 settles it without registering, so PushAsked is 1 while PushTokenSent is not.
    for (const Answer& answer :
         {Answer{"Option1", true, true}, Answer{"Option2", false, false}, Answer{"Option3", true, false}}) {
        SCOPED_TRACE(answer.Button);
        const TestProfile profile;
        {
            GameRun game(profile, {.Settings = R"({"permissionInterval": 1})", .Options = {"--platform", "ios"}});
            game.Do({"until Play", "wait 2"});
            EXPECT_FALSE(Contains(PushCalls(profile), "register")) << "not before the player has been asked";
            game.Do({"tap Play", "kickoff", "goal home", "until GeneralInfoPopup 40", "wait 1"});
            game.Do(std::string("tap ") + answer.Button);
            game.Do("wait 2");
        }
        const std::vector<std::string> calls = PushCalls(profile);
        EXPECT_EQ(Contains(calls, "register"), answer.Registered);
        EXPECT_EQ(profile.Read("PushAsked") == Json(1), answer.Asked);
        EXPECT_EQ(profile.Read("PushTokenSent") == Json(1), answer.Registered);
    }
}

} // namespace
