/*
 * Drives the tutorials through real menu panels: each test applies remote settings and player
 * state, opens a menu, taps a button by name and reads back which tutorials are active or stored
 * as done. Settings and both controllers' initialization come before the menu opens. The player
 * data and the controllers are shared singletons, so a case that runs twice within one test has to
 * clear away what the first pass left on screen.
 */
#include "progression/tutorials/TutorialController.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "progression/tutorials/UpgradeTutorials.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/params/MainMenuPanelParams.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/PopupManager.h"

#include <algorithm>

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class TutorialsTest : public ScreenTest {
protected:
    static void StartWith(const std::string& settings, int level) {
        UseRemoteSettings(settings);
        PlayerData::Instance().SetLevel(level);
        UpgradeController::Initialize();
        TutorialController::Initialize();
    }

    void OpenMenu() {
        Nav::Panel()->Open(MainMenuPanelParams(PlayerData::Instance().Level(), 0, 0));
        RunSeconds(1);
    }

    void OpenThreeRowMenu() {
        Nav::Panel()->Open(NewUSMainMenuPanelParams(
            UpgradeController::EnumerateNewUpgrades(UpgradeController::GetPlayerUpgrades(), false),
            PlayerData::Instance().Level(), 0, 0));
        RunSeconds(1);
    }

    // Copies the stored names in their own order, so the comparisons check sequence as well as
    // content: "BuyShootingUpgrade" must come second although it sorts first.
    static std::vector<std::string> Completed() {
        const auto& completed = PlayerData::Instance().CompletedTutorials();
        return {completed.begin(), completed.end()};
    }
};

TEST_F(TutorialsTest, TheClassicMenuLeadsToTheUpgradePanelAndOneFreeLevelThere) {
    // Level 5 is where the five-upgrade system opens; below it every upgrade level reads as zero.
    StartWith("{}", 5);
    PlayerData::Instance().SetCurrencyAmount(50);
    OpenMenu();
    ASSERT_TRUE(TutorialController::TutorialActive());
    EXPECT_TRUE(Completed().empty());

    Tap("Upgrades");
    RunSeconds(1);
    EXPECT_EQ(Completed(), std::vector<std::string>{"ClickUpgradesButton"});
    ASSERT_TRUE(Nav::Panel()->CompareActiveContentType("UpgradePanel"));
    ASSERT_TRUE(TutorialController::TutorialActive()) << "the next of its kind follows on the panel";

    Tap("BuyShootingPower");
    RunSeconds(1);
    EXPECT_EQ(Completed(), (std::vector<std::string>{"ClickUpgradesButton", "BuyShootingUpgrade"}));
    EXPECT_EQ(PlayerData::Instance().ShootingPowerUpgradeLevel(), 1);
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 50) << "that level was free";
    EXPECT_FALSE(TutorialController::TutorialInProgress());
    EXPECT_FALSE(TutorialController::TutorialActive()) << "the three-row tutorial is of another kind";
}

TEST_F(TutorialsTest, TheThreeRowTutorialPointsAtItsRowOrLetsGoWithout) {
    struct Case {
        int SpeedLevel;
        bool Shown;
    };
    // The maxed case goes first because it completes nothing. The second pass then still starts
    // from an empty list and can expect exactly one name.
    for (const auto& [speedLevel, shown] : {Case{100, false}, Case{0, true}}) {
        SCOPED_TRACE(speedLevel);
        Nav::Panel()->Close();
        RunSeconds(1);
        StartWith(R"({"newUpgradeSystemEnabled": true})", 3);
        // Set after StartWith, because starting under a different upgrade system rescales the
        // stored levels.
        PlayerData::Instance().SetSpeedUpgradeLevel(speedLevel);
        PlayerData::Instance().SetCurrencyAmount(100000);
        auto* tutorial = TutorialController::Find<NewUpgradeSystemTutorial>();
        ASSERT_TRUE(tutorial);
        // Taken while the tutorial is alive; the reference turns false once the object is
        // destroyed, which the last check relies on.
        const Ref<SceneObject> object = &tutorial->Owner();
        OpenThreeRowMenu();
        if (!shown) {
            // A maxed row is nothing to point at: it is not done, and the badge and the popups need not wait for it.
            EXPECT_FALSE(TutorialController::TutorialInProgress());
            EXPECT_FALSE(object->ActiveSelf());
            EXPECT_TRUE(Completed().empty());
            continue;
        }
        ASSERT_TRUE(TutorialController::TutorialActive());
        EXPECT_TRUE(object->ActiveSelf());
        Tap("SpeedUpgrade");
        RunSeconds(1);
        EXPECT_EQ(Completed(), std::vector<std::string>{"NewUpgradeSystemSpeed"});
        EXPECT_FALSE(TutorialController::TutorialInProgress());
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_TRUE(object) << "it stays a while";
        // With the second already run after the tap this makes 10.5 s, so the object must go
        // between 1 s and 10.5 s after completion.
        RunSeconds(9.5f);
        EXPECT_FALSE(object) << "then it is gone for good";
    }
}

} // namespace
