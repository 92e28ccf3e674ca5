#include "playtest/Driver.h"
#include "soak/Soak.h"
#include "support/Held.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using Engine::Json;

// A question that has neither Close nor Home, and that back leaves open, is put off with its "Later" on the way back
// to a match, and the match starts.
struct Question {
    const char* Name;
    const char* Settings;              // the remote settings that bring the question up
    std::vector<std::string> Commands; // from the start to the question
    const char* View;                  // the view that asks it
};

class WayBackTest : public testing::TestWithParam<Question> {};

TEST_P(WayBackTest, AQuestionWithoutCloseIsPutOff) {
    const Question& question = GetParam();
    TemporaryFolder profile;
    Soak::WritePreferences(profile.Path(), Soak::ReadyPlayer(3));
    const std::unique_ptr<Playtest::Driver> driver =
        Soak::StartGame({.Profile = profile.Path(), .Ios = true, .Settings = Held(Json::Parse(question.Settings))});
    for (const std::string& command : question.Commands)
        ASSERT_TRUE(Soak::Ok(Soak::Do(*driver, command))) << command << "; " << Soak::Where(*driver);
    Json ui = Soak::Do(*driver, "ui");
    ASSERT_TRUE(ui["popup"] == Json(question.View) || ui["overlay"] == Json(question.View)) << Soak::Where(*driver);

    std::vector<std::string> steps;
    const std::optional<std::string> lost = Soak::FindWayBack(*driver, steps);
    EXPECT_EQ(lost, std::nullopt);
    ui = Soak::Do(*driver, "ui");
    EXPECT_NE(ui["popup"], Json(question.View));
    EXPECT_NE(ui["overlay"], Json(question.View));
}

INSTANTIATE_TEST_SUITE_P(Questions, WayBackTest,
                         testing::Values(
                             // Asked at every result, until it is answered for good.
                             Question{"Push",
                                      R"({"permissionInterval": -1})",
                                      {"until Play 60", "tap Play", "autoplay", "until GeneralInfoPopup 30"},
                                      "GeneralInfoPopup"},
                             // Asked at the start, before the platform's own prompt.
                             Question{"TrackingPrePrompt",
                                      R"({"idfaAuthorizationWithCustomUi": true})",
                                      {"until IDFAAuthorizationOverlay 60"},
                                      "IDFAAuthorizationOverlay"}),
                         [](const testing::TestParamInfo<Question>& info) { return std::string(info.param.Name); });

} // namespace
