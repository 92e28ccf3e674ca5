/*
 * Feeds frames of chosen lengths to the live tuning and checks which quality setting it applies,
 * stores and reports. After the handshake a quick tune judges the first seconds; then each match,
 * framed by TakeSnapshot and ApplyResult, moves the setting or ends the tuning. A stored or served
 * setting takes the place of the quick tune. The fixture records both events in order, so a test
 * reads the whole course from two lists.
 */
#include "backend/tuning/OrvGmLiveTune.h"

#include "backend/OrvGm.h"
#include "backend/tuning/StandardDeviationEnumerableExtensions.h"
#include "content/GameScene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "match/GameController.h"
#include "support/BackendTest.h"

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;
using testing::Pair;
using Source = OrvGmLiveTune::LiveTuneSource;

namespace {

class LiveTuneTest : public BackendTest {
protected:
    /// Ends just after the handshake, before the starting setting is applied.
    void Shake(const Members& handshake = {}) {
        _server.On("/tracker/initialize", Handshake(handshake));
        Launch();
        // Subscribed before the first frames run, or the starting setting could be applied
        // unheard.
        OrvGm::LiveTune().QualitySettingsApplied.Subscribe([this](int setting) { _applied.push_back(setting); });
        OrvGm::LiveTune().TuningCompleted.Subscribe(
            [this](int setting, int fps, Source source) { _completed.emplace_back(setting, fps, source); });
        ASSERT_TRUE(RunUntil(OrvGm::IsInitialized));
    }

    // The frame length is what the tuner measures: 50 frames a second for 4 seconds is about 200
    // frames of 0.02.
    void RunAt(double fps, double seconds) {
        for (double time = 0; time < seconds; time += 1 / fps)
            Runtime().RunFrame(1 / fps);
    }

    // Stands for one match. The snapshot has to come before the frames and the result after them.
    void PlayMatchAt(double fps) {
        OrvGm::LiveTune().TakeSnapshot(5);
        RunAt(fps, 10);
        OrvGm::LiveTune().ApplyResult();
    }

    std::vector<int> _applied;
    std::vector<std::tuple<int, int, Source>> _completed;
};

// The quick tune at 50 applies nothing; the match at 52.2 steps from 10 to 9, and 58.2 completes
// it. Rates are cut to whole numbers, and the last match at 20 changes nothing, as tuning is over.
TEST_F(LiveTuneTest, ANearlyFastDeviceSettlesOneStepDownAndReportsIt) {
    Shake();
    RunAt(50, 4);
    PlayMatchAt(52.2);
    PlayMatchAt(58.2);
    PlayMatchAt(20);

    EXPECT_THAT(_applied, ElementsAre(9));
    EXPECT_THAT(_completed, ElementsAre(std::tuple(9, 58, Source::Runtime)));
    EXPECT_EQ(Preferences::GetInt("qualitySetting"), 9);
    EXPECT_EQ(Time::TargetFrameRate(), 58);
    EXPECT_EQ(Time::VSyncCount(), 0);
    EXPECT_EQ(Screen::Resolution(), IVec2(510, 907));
    EXPECT_THAT(LastRequest("/tracker/performance").Fields,
                ElementsAre(Pair("playerId", "5000000001"), Pair("gameId", "16"), Pair("deviceModel", "Unknown"),
                            Pair("deviceOs", "Unknown"), Pair("qualitySetting", "9"), Pair("initialFps", "52"),
                            Pair("finalFps", "58")));
}

// The samples are 24.2 at setting 10, 22 at 5 and 19 at 4. Lowering the setting gained nothing, so
// the tuner returns to 10.
TEST_F(LiveTuneTest, AWeakDeviceAimsLowerAndGoesBackToItsBestSample) {
    Shake();
    RunAt(24.2, 4);
    PlayMatchAt(22);
    EXPECT_THAT(_applied, ElementsAre(5, 4));
    EXPECT_EQ(Time::TargetFrameRate(), 30);

    PlayMatchAt(19);
    EXPECT_THAT(_applied, ElementsAre(5, 4, 10)) << "the quick tune's 24 was the best of all";
    EXPECT_THAT(_completed, ElementsAre(std::tuple(10, 24, Source::Runtime)));
}

TEST_F(LiveTuneTest, TheServersSettingIsMeasuredOnceBeforeItIsJudged) {
    Shake({{"qualitySetting", "7"}});
    RunSeconds(0.1);
    EXPECT_THAT(_applied, ElementsAre(7));
    PlayMatchAt(59.5);
    EXPECT_TRUE(_completed.empty());
    PlayMatchAt(59.5);
    EXPECT_THAT(_completed, ElementsAre(std::tuple(7, 59, Source::Remote)));
}

// The match at 34 drops the setting from 10 to 6. At 60 there is room to spare, so it tries the
// middle, (6 + 10) / 2 = 8, and stays unfinished.
TEST_F(LiveTuneTest, ABigGainTriesHalfWayBackUp) {
    Shake();
    RunAt(50, 4);
    PlayMatchAt(34);
    PlayMatchAt(60);
    EXPECT_THAT(_applied, ElementsAre(6, 8));
    EXPECT_TRUE(_completed.empty());
}

// The stored 0 is raised to 1, the lowest setting, and wins over the server's 7. Even 15 frames a
// second no longer move it.
TEST_F(LiveTuneTest, AStoredSettingIsClampedAndEndsTuning) {
    Preferences::SetInt("qualitySetting", 0);
    Shake({{"qualitySetting", 7}});
    RunAt(15, 4);
    PlayMatchAt(15);
    EXPECT_THAT(_applied, ElementsAre(1));
    EXPECT_EQ(Screen::Resolution(), IVec2(270, 480));
}

TEST_F(LiveTuneTest, TheLocalSwitchTurnsItOff) {
    Preferences::SetInt("LiveTuneEnabled", 0);
    Shake({{"qualitySetting", 7}});
    PlayMatchAt(15);
    EXPECT_TRUE(_applied.empty());
    EXPECT_EQ(std::pair(Time::TargetFrameRate(), Time::VSyncCount()), std::pair(60, 1));
}

TEST_F(LiveTuneTest, InTheGameMeasuredFramesSetTheQualityLevelAndTheRenderScale) {
    using enum Game::GameConfig::QualityLevel;
    Screen::SetSize({540, 960});
    _server.On("/tracker/initialize", Handshake());
    // Builds the game's own scene where the fixture would call Launch, so Shake cannot be used
    // here. The frames repeat those of the weak device, whose settings were 5, 4 and 10.
    Game::GameScene::Build();
    ASSERT_TRUE(RunUntil(OrvGm::IsInitialized));
    const auto shown = [] {
        return std::pair(Game::GameController::Instance()->QualityLevel(), Screen::Resolution().y);
    };

    RunAt(24.2, 4);
    EXPECT_EQ(shown(), std::pair(Medium, 653));
    PlayMatchAt(22);
    EXPECT_EQ(shown(), std::pair(Medium, 576)) << "the device falls short of even the lower target";
    PlayMatchAt(19);
    EXPECT_EQ(shown(), std::pair(High, 960)) << "and is best served at the setting that it started with";
    EXPECT_EQ(Preferences::GetInt("qualitySetting"), 10);
}

// For the first list the mean is 52.5 and the deviation about 13, so 30 lies below the bound of
// 39.5. For 30 and 60 the mean is 45 and the deviation 15: both sit exactly on a bound and stay.
// Equal samples have a deviation of 0 and must not all be dropped.
TEST(SkipOutliersTest, KeepsWhatLiesWithinOneDeviationBoundsIncluded) {
    const auto kept = [](const std::vector<float>& samples) {
        return StandardDeviationEnumerableExtensions::SkipOutliers(samples, 1, std::identity());
    };
    EXPECT_THAT(kept({60, 60, 30, 60}), ElementsAre(60, 60, 60));
    EXPECT_THAT(kept({30, 60}), ElementsAre(30, 60));
    EXPECT_THAT(kept({45, 45}), ElementsAre(45, 45));
}

} // namespace
