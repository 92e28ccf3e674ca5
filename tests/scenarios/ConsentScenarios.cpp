/*
 * Plays the game on a simulated Android or iOS phone and checks when the tracking question is put
 * and what the answer changes. The tests drive a GameRun by text commands and then read the
 * TestProfile's journals, where the calls to each service are kept. The helpers cut those journals
 * down to call names, tracking flags or one event's data. The order matters: the platform's answer
 * is set before the game reaches its question, and an answer outlives a run through the profile,
 * so each outcome gets a profile of its own.
 */
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/Held.h"

using Engine::Json;

namespace {

using ConsentScenario = EngineTest;

// Turns on the game's own question, IDFAAuthorizationOverlay, ahead of the platform's. The Android
// test passes it too, and still expects no question.
constexpr const char* WithPrePrompt = R"({"idfaAuthorizationWithCustomUi": true})";

/// The calls of one service, with the name where there is one: "request", "event ATTCustomOverlay".
std::vector<std::string> Calls(const TestProfile& profile, const std::string& service) {
    std::vector<std::string> calls;
    for (const Json& entry : profile.Journal(service)) {
        std::string call = entry["call"].AsString().value_or("");
        const std::string name = entry["name"].AsString().value_or("");
        calls.push_back(name.empty() ? call : call + " " + name);
    }
    return calls;
}

/// The social service's tracking flag, each time it was set.
std::vector<bool> TrackingFlags(const TestProfile& profile) {
    std::vector<bool> flags;
    // An entry without a readable flag counts as true, so it cannot pass for the false that is
    // expected before an answer.
    for (const Json& entry : profile.Journal("social"))
        if (entry["call"] == Json("tracking"))
            flags.push_back(entry["data"]["enabled"].AsBool().value_or(true));
    return flags;
}

// Takes the last entry of that name. With none it gives an empty Json, as back() on an empty
// vector is undefined.
Json EventData(const TestProfile& profile, const std::string& service, const std::string& name) {
    const std::vector<Json> events = profile.Journal(service, name);
    return events.empty() ? Json() : events.back()["data"];
}

TEST_F(ConsentScenario, AnAndroidPhoneIsNeverAskedAndTracks) {
    const TestProfile profile;
    // The unnamed GameRun is destroyed at the end of this statement, so the journals are read
    // after the run.
    GameRun(profile, {.Settings = WithPrePrompt}).Do({"until Play", "wait 3", "ui"});
    EXPECT_TRUE(profile.Journal("consent").empty());
    EXPECT_EQ(TrackingFlags(profile), std::vector{true});
}

TEST_F(ConsentScenario, AnApplePhoneAsksAtTheStartAndTheTrackingFollowsTheAnswerFromThenOn) {
    for (const char* outcome : {"allow", "deny"}) {
        SCOPED_TRACE(outcome);
        const TestProfile profile;
        const bool allowed = std::string_view(outcome) == "allow";
        {
            // This block ends the first game before the second one starts on the same profile.
            GameRun game(profile, {.Options = {"--platform", "ios"}});
            game.Do("service consent " + std::string(outcome));
            game.Do({"until Play", "wait 3"});
            EXPECT_EQ(game.Do("ui")["overlay"], Json());
        }
        EXPECT_EQ(Calls(profile, "consent"), (std::vector<std::string>{"request", allowed ? "authorized" : "denied"}));
        // Allow gives {false, true} and deny {false, false}: a denial sets the flag a second time
        // as well.
        EXPECT_EQ(TrackingFlags(profile), (std::vector{false, allowed})) << "none before the answer";
        EXPECT_EQ(EventData(profile, "attribution", "ATTNativeOverlay")["Result"],
                  Json(allowed ? "Authorized" : "Denied"));

        // The platform remembers the answer: the next start asks nothing, and tracks as answered.
        GameRun(profile, {.Options = {"--platform", "ios"}}).Do({"until Play", "wait 3"});
        // The first run made two calls, so this list is empty only because the journal covers the
        // latest run alone.
        EXPECT_EQ(Calls(profile, "consent"), std::vector<std::string>{});
        EXPECT_EQ(TrackingFlags(profile), std::vector{allowed});
    }
}

TEST_F(ConsentScenario, ThePrePromptsAllowLeadsToThePlatformsPromptAndItsAnswerClosesIt) {
    for (const char* outcome : {"allow", "deny"}) {
        SCOPED_TRACE(outcome);
        const TestProfile profile;
        GameRun game(profile, {.Settings = WithPrePrompt, .Options = {"--platform", "ios"}});
        game.Do("service consent " + std::string(outcome));
        game.Do({"until IDFAAuthorizationOverlay 20", "wait 0.5"});
        EXPECT_TRUE(profile.Journal("consent").empty()) << "the platform waits for the pre-prompt";
        // The 0.3 seconds must stay shorter than the platform's delay in answering, and the 2
        // seconds below longer, or the two overlay checks fail.
        game.Do({"tap Allow", "wait 0.3"});
        const Json ui = game.Do("ui");
        EXPECT_EQ(ui["overlay"], Json("IDFAAuthorizationOverlay")) << "until the platform answers";
        game.Do({"wait 2"});
        EXPECT_EQ(game.Do("ui")["overlay"], Json());
        game.Do("until Play");

        const bool allowed = std::string_view(outcome) == "allow";
        EXPECT_EQ(Calls(profile, "consent"), (std::vector<std::string>{"request", allowed ? "authorized" : "denied"}));
        EXPECT_EQ(TrackingFlags(profile), (std::vector{false, allowed}));
        // Result is Allow for both outcomes, since this event reports the tap on the pre-prompt
        // and not the platform's answer.
        const Json expected = *Json::Parse(
            R"({"AbTestId": 0, "AbTestGroup": 0, "Result": "Allow", "AtStart": "True", "IsInitial": "True", "Count": 1})");
        EXPECT_EQ(EventData(profile, "social", "ATTCustomOverlay"), expected);
        // The attribution service gets the count as text, the social service as a number.
        EXPECT_EQ(EventData(profile, "attribution", "ATTCustomOverlay")["Count"], Json("1"));
    }
}

TEST_F(ConsentScenario, LaterLeavesThePlatformAloneAndTheMatchsEndWaitsForThePrePrompt) {
    const TestProfile profile;
    GameRun game(profile, {.Settings = WithPrePrompt, .Options = {"--platform", "ios"}});
    game.Do({"until IDFAAuthorizationOverlay 20", "wait 0.5", "tap Later", "until Play", "wait 2", "tap Play"});
    game.Do({"kickoff", "goal home", "until IDFAAuthorizationOverlay 30", "wait 1"});
    EXPECT_EQ(game.Do("ui")["panel"], Json("InGamePanel")) << "the result waits for the player's choice";
    game.Do({"tap Later", "until GameOverPanel 20"});

    EXPECT_TRUE(profile.Journal("consent").empty());
    EXPECT_EQ(TrackingFlags(profile), std::vector{false});
    const std::vector<Json> decisions = profile.Journal("social", "ATTCustomOverlay");
    // The next lines index decisions[1], so the test has to stop here if there are fewer.
    ASSERT_EQ(decisions.size(), 2u);
    EXPECT_EQ(decisions[1]["data"], Held(Json::Parse(R"({"AbTestId": 0, "AbTestGroup": 0, "Result": "Later",
        "AtStart": "False", "IsInitial": "True", "Count": 2})")));

    // The match's banner was up: it stays hidden while the pre-prompt is open, and comes back as it closes.
    const double closedAt = decisions[1]["time"].AsDouble().value_or(0);
    // With the pre-prompt closed at 42.0, hides after 41.0 and up to 42.0 count, and a show from
    // 42.0 to just before 42.1. The "wait 1" before the tap keeps the pre-prompt open for that
    // whole second.
    int hidden = 0;
    bool shownAgain = false;
    for (const Json& entry : profile.Journal("ads")) {
        const double time = entry["time"].AsDouble().value_or(0);
        if (entry["call"] == Json("hideBanner") && time > closedAt - 1 && time <= closedAt)
            ++hidden;
        if (entry["call"] == Json("showBanner") && time >= closedAt && time < closedAt + 0.1)
            shownAgain = true;
    }
    // About ten calls fit into the second, so 8 leaves room for uneven timing.
    EXPECT_GE(hidden, 8) << "every tenth of a second";
    EXPECT_TRUE(shownAgain);
}

} // namespace
