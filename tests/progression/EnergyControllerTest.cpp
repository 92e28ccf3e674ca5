/*
 * Checks the energy that is spent and regained over time, then the popup that offers more for a
 * video and the bar that displays it. The controller works from a stored clock, the time of the
 * last unit that came back: whole periods since then become units, and the remainder counts
 * towards the next. StartWith sets the units, the clock and the settings before it initialises the
 * controller, because time spent away is added at that moment. After that, running frames moves
 * the time on.
 */
#include "progression/energy/EnergyController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/DateTime.h"
#include "progression/energy/EnergyPopup.h"
#include "progression/energy/EnergyPopupParams.h"
#include "screens/elements/EnergyBarElementBehaviour.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PopupManager.h"

#include <fmt/format.h>

using namespace Game;
using namespace Engine;
using Orvanta::Nav;
using Orvanta::NavigationType;
using Orvanta::PopupParams;
using Orvanta::RewardedVideoResult;

namespace {

class EnergyControllerTest : public EngineTest {
protected:
    /// Starts energy with that many units, the last of which came back that many minutes ago.
    EnergyController& StartWith(int energy, double minutesAgo,
                                const std::string& settings = R"({"enableEnergy":true})") {
        // The configuration is created first, so that it exists when the settings are applied.
        GameConfig::Instance();
        UseRemoteSettings(settings);
        Player().SetEnergy(energy);
        Player().SetLastEnergyRegenTime(DateTime::UtcNow() - TimeSpan::FromMinutes(minutesAgo));
        EnergyController& controller = Scene::Create("Energy").Add<EnergyController>();
        controller.EnergyChanged.Subscribe([this](int, int current) { Changes.push_back(current); });
        controller.Initialize();
        return controller;
    }

    static PlayerData& Player() { return PlayerData::Instance(); }
    // Tells how far the present period has run, which shows whether the remainder was kept or
    // dropped.
    static double MinutesSinceClock() { return (DateTime::UtcNow() - Player().LastEnergyRegenTime()).TotalMinutes(); }

    std::vector<int> Changes;
};

TEST_F(EnergyControllerTest, WhatCameBackWhileClosedIsAddedAtTheStart) {
    struct Case {
        int Energy;
        double MinutesAgo;
        int Expected;
        double Clock;     ///< Minutes since the clock afterwards.
        double Countdown; ///< Seconds to the next unit.
    };
    // A period lasts 15 minutes. In the first case 40 minutes bring two units and leave 10
    // minutes, so 300 seconds remain. In the second, 12 units would make 14; the bar stops at 10
    // and the clock moves to now. A full bar does the same however long it waited, and 14 minutes
    // bring nothing yet.
    for (const Case& test : {Case{5, 40, 7, 10, 300}, {2, 180, 10, 0, 0}, {10, 1e9, 10, 0, 0}, {3, 14, 3, 14, 60}}) {
        EnergyController& energy = StartWith(test.Energy, test.MinutesAgo);
        EXPECT_TRUE(energy.EnergyEnabled());
        EXPECT_EQ(energy.GetCurrentEnergy(), test.Expected) << test.Energy;
        EXPECT_NEAR(MinutesSinceClock(), test.Clock, 1e-3) << test.Energy;
        EXPECT_NEAR(energy.RegenTimer(), test.Countdown, 0.1) << test.Energy;
        // The old controller is destroyed, and a frame is run, before the next case creates
        // another.
        energy.Owner().Destroy();
        RunFrames();
    }
}

TEST_F(EnergyControllerTest, UnitsComeBackWhileTheGameRuns) {
    EnergyController& energy = StartWith(4, 14);
    // One minute is missing at the start: 59 seconds are too few, and two more pass the mark.
    RunSeconds(59);
    EXPECT_EQ(energy.GetCurrentEnergy(), 4);
    RunSeconds(2);
    EXPECT_EQ(energy.GetCurrentEnergy(), 5);

    // A stall of 35 minutes with a minute to go brings three units at once, and moves the clock by 45 minutes.
    const DateTime clock = Player().LastEnergyRegenTime();
    RunSeconds(14 * 60);
    Runtime().RunFrame(35 * 60);
    EXPECT_EQ(energy.GetCurrentEnergy(), 8);
    // The clock moves by three whole periods and not to the present, so the minutes left over
    // still count towards the next unit.
    EXPECT_EQ(Player().LastEnergyRegenTime() - clock, TimeSpan::FromMinutes(45));
}

TEST_F(EnergyControllerTest, SpendingAFullBarStartsTheClockAfresh) {
    EnergyController& energy = StartWith(10, 0);
    RunSeconds(3600);
    EXPECT_TRUE(energy.SpendEnergy(1));
    EXPECT_EQ(energy.GetCurrentEnergy(), 9);
    EXPECT_NEAR(energy.RegenTimer(), 900, 0.1) << "the hour at the maximum does not count";
    RunFrames();
    // Had the clock still pointed an hour back, this frame would have given the unit straight
    // back.
    EXPECT_EQ(energy.GetCurrentEnergy(), 9);

    Player().SetEnergy(1);
    EXPECT_TRUE(energy.SpendEnergy(1));
    // Spending more than there is gets refused, and the units stay at 0 instead of going negative.
    EXPECT_FALSE(energy.SpendEnergy(1));
    EXPECT_EQ(energy.GetCurrentEnergy(), 0);
}

TEST_F(EnergyControllerTest, AWatchedVideoAddsUnitsAndRestartsTheCountdown) {
    EnergyController& energy = StartWith(0, 14);
    EnergyPopup::RewardedAdWatchedForEnergy.Raise(false);
    EXPECT_EQ(energy.GetCurrentEnergy(), 0);
    EnergyPopup::RewardedAdWatchedForEnergy.Raise(true);
    EXPECT_EQ(energy.GetCurrentEnergy(), 3);
    // The countdown stood at 60 seconds and starts again from the full 15 minutes.
    EXPECT_NEAR(energy.RegenTimer(), 900, 0.1);
    EXPECT_TRUE(energy.SpendEnergy(1));
    EXPECT_EQ(energy.GetCurrentEnergy(), 2);
}

TEST_F(EnergyControllerTest, APeriodThatIsNotPositiveTakesTheDefault) {
    for (const char* period : {"0", "-5"}) {
        EnergyController& energy =
            StartWith(5, 40, fmt::format(R"({{"enableEnergy":true,"energyRegenTime":{}}})", period));
        // Seven units show that the 15-minute period is used: 40 minutes bring two and leave 300
        // seconds, so 301 bring the eighth.
        EXPECT_EQ(energy.GetCurrentEnergy(), 7) << period;
        RunSeconds(301);
        EXPECT_EQ(energy.GetCurrentEnergy(), 8) << period;
        energy.Owner().Destroy();
        RunFrames();
    }
}

TEST_F(EnergyControllerTest, APeriodFarBelowAFrameFillsTheBarAtOnce) {
    // More periods than an int counts have passed, while closed and in each frame.
    EnergyController& energy = StartWith(5, 40, R"({"enableEnergy":true,"energyRegenTime":1e-30})");
    // 40 minutes hold about 4e31 such periods, so the number has to be limited to the room in the
    // bar before it becomes an int.
    EXPECT_EQ(energy.GetCurrentEnergy(), 10);
    EXPECT_TRUE(energy.SpendEnergy(3));
    RunFrames();
    EXPECT_EQ(energy.GetCurrentEnergy(), 10);
}

} // namespace

namespace {

using EnergyPopupTest = ScreenTest;

TEST_F(EnergyPopupTest, AVideoClosesThePopupWhateverBecameOfItAndOnlyThatPopup) {
    std::vector<bool> closed;
    EnergyPopup::EnergyPopupClosed.Subscribe([&](bool watched) { closed.push_back(watched); });
    for (const RewardedVideoResult result : {RewardedVideoResult::Watched, RewardedVideoResult::Aborted}) {
        // The third number is what the video pays, shown on the button as "+3".
        Nav::Popup()->Register(EnergyPopupParams(0, 10, 3));
        RunSeconds(0.5);
        EnergyPopup& popup = *Nav::Popup()->GetDefinition<EnergyPopup>();
        ASSERT_TRUE(popup.IsOpen());
        EXPECT_THAT(TextOf("GetEnergy"), testing::EndsWith("+3"));
        popup.RewardedEnergyButton->VideoFinished.Raise(result);
        RunSeconds(0.5);
        EXPECT_FALSE(popup.IsOpen());
        EXPECT_FALSE(Nav::Popup()->ActiveView());
    }
    // The event fires once for each popup and says whether the video was watched to the end.
    EXPECT_EQ(closed, (std::vector{true, false}));

    // Shown apart from the popups' queue, its video leaves the popup that the queue shows alone.
    Nav::Popup()->Open(PopupParams("GeneralInfoPopup", NavigationType::Stack));
    RunSeconds(0.5);
    EnergyPopup& popup = *Nav::Popup()->GetDefinition<EnergyPopup>();
    // Opens the popup directly, past the queue, so the queue's active view remains the other popup
    // and must not be closed in its place.
    popup.OpenPopup(EnergyPopupParams(0, 10, 3));
    popup.RewardedEnergyButton->VideoFinished.Raise(RewardedVideoResult::Watched);
    RunSeconds(0.5);
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType("GeneralInfoPopup"));
    EXPECT_TRUE(Nav::Popup()->ActiveView()->IsOpen());
}

TEST(EnergyBarTest, OneUnitFillsAThirdAndTheRestShareTheRemainder) {
    // Of 10 units the first fills 0.3 and the other nine share 0.7. At a width of 200 one unit
    // gives 60 and two give about 75.6.
    for (const auto& [energy, share] : {std::pair{0, 0.0f}, {1, 0.3f}, {2, 0.3f + 0.7f / 9}, {10, 1.0f}})
        EXPECT_FLOAT_EQ(EnergyBarElementBehaviour::FillWidth(energy, 10, 200) / 200, share) << energy;
    // With no further units to share the remainder, the single unit fills the whole width.
    EXPECT_FLOAT_EQ(EnergyBarElementBehaviour::FillWidth(1, 1, 200), 200) << "a maximum of one divides by nothing";
}

} // namespace
