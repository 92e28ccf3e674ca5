/*
 * Checks the connection watcher and the vibration controller against a network and a vibrator
 * under the test's control. The network fake holds a reachability the test can change and keeps
 * the ping callback, so the test decides whether and when an answer comes. The vibrator fake
 * writes each call as a string whose form tells which kind of vibration was used.
 */
#include "data/PlayerData.h"
#include "engine/device/Vibrator.h"
#include "services/InternetConnectionController.h"
#include "services/VibrationController.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;

namespace {

struct ManualNetwork : Network {
    NetworkReachability Reachability() const override { return Value; }
    // The answer is the round trip in milliseconds; a ping whose callback is not called simulates
    // a host that stays silent.
    void Ping(const std::string&, std::function<void(int)> onDone) override { Answer = std::move(onDone); }

    NetworkReachability Value = NetworkReachability::NotReachable;
    std::function<void(int)> Answer;
};

using ConnectivityTest = EngineTest;

// Starting offline is no change and is not reported. Going from local network to carrier changes
// the source but not the status, so "source" stands alone there. The action runs at the first "on"
// and is gone by the second.
TEST_F(ConnectivityTest, ChangesAreNoticedWithinASecondAndWaitingActionsRunOnce) {
    ManualNetwork& network = InstallService<Network, ManualNetwork>();
    std::vector<std::string> heard;
    InternetConnectionController::StatusChanged.Subscribe([&](bool on) { heard.emplace_back(on ? "on" : "off"); });
    InternetConnectionController::ConnectionSourceChanged.Subscribe([&](bool) { heard.emplace_back("source"); });
    InternetConnectionController::Initialize();
    InternetConnectionController::DoAfterConnectionAvailable([&] { heard.emplace_back("action"); });

    using enum NetworkReachability;
    for (const NetworkReachability next :
         {NotReachable, ViaLocalAreaNetwork, ViaCarrierDataNetwork, NotReachable, ViaLocalAreaNetwork}) {
        network.Value = next;
        // Slightly more than the second within which a change must be noticed, so that no step is
        // skipped.
        RunSeconds(1.05);
    }
    EXPECT_THAT(heard, ElementsAre("source", "on", "action", "source", "source", "off", "source", "on"));
}

TEST_F(ConnectivityTest, EachPingHasItsOwnTenthOfASecond) {
    ManualNetwork& network = InstallService<Network, ManualNetwork>();
    // The limit lies at a tenth of a second: 30 counts as answered and 101 does not. A negative
    // time is a failure, and no value means that nothing answers.
    const std::vector<std::pair<std::optional<int>, bool>> cases = {
        {30, true}, {std::nullopt, false}, {-1, false}, {101, false}};
    for (const auto& [roundTrip, expected] : cases) {
        std::optional<bool> result;
        InternetConnectionController::PingGoogle([&](bool answered) { result = answered; });
        // Lets the ping start, since the fake has no callback to answer through before that.
        RunFrames();
        if (roundTrip)
            network.Answer(*roundTrip);
        // Longer than the limit, so the silent ping has time to run out, but too short for two
        // limits in a row.
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 0.15));
        EXPECT_EQ(result, expected);
    }
}

struct RecordingVibrator : Vibrator {
    int ApiLevel() const override { return Level; }
    void Vibrate() override { Calls.emplace_back("standard"); }
    void VibrateFor(std::int64_t milliseconds) override { Calls.push_back(std::to_string(milliseconds)); }
    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override {
        // Duration and amplitude, as in "125@127"; a call without amplitude leaves just "125".
        Calls.push_back(fmt::format("{}@{}", milliseconds, amplitude));
    }

    int Level = 26;
    std::vector<std::string> Calls;
};

using VibrationTest = EngineTest;

TEST_F(VibrationTest, HonoursTheThresholdTheSystemAndThePlayersSwitch) {
    RecordingVibrator& vibrator = InstallService<Vibrator, RecordingVibrator>();
    const auto vibrateAll = [&] {
        using enum VibrationIntensity;
        for (const VibrationIntensity intensity : {Default, Soft, Normal, Hard, None})
            VibrationController::Vibrate(intensity);
        // Hands over the calls and empties the list, so each expectation sees one round. Five
        // intensities leave three entries, as two of them do not vibrate.
        return std::exchange(vibrator.Calls, {});
    };
    EXPECT_THAT(vibrateAll(), ElementsAre("standard", "125@127", "250@191"));
    // One level lower the same durations are expected without amplitude, because Android offers
    // one-shot effects with an amplitude only from API level 26.
    vibrator.Level = 25;
    EXPECT_THAT(vibrateAll(), ElementsAre("standard", "125", "250"));
    // The player's switch also silences the standard vibration, which the system level did not
    // affect.
    Game::PlayerData::Instance().SetVibration(false);
    EXPECT_THAT(vibrateAll(), ElementsAre());
}

} // namespace
