/*
 * Drives the upgrade button, its badge, the three-row cards and the free-upgrade popup through the
 * real panel and popup navigation. Tests change coins, levels and tutorials in PlayerData while a
 * menu is open and check that the widgets follow without being opened again. StartWith comes
 * first, because it applies the remote settings and the level before it initialises
 * UpgradeController; a menu is opened after that. Badge and Card search the active panel, so they
 * need an open menu.
 */
#include "data/PlayerData.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include "match/GameBaseController.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/tutorials/UpgradeTutorials.h"
#include "progression/upgrades/NewUsMainMenuUpgradeButtonsController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/elements/upgrades/NewUpgradeMenuItemElement.h"
#include "screens/elements/upgrades/RewardedUpgradeElement.h"
#include "screens/elements/upgrades/UpgradeItemElement.h"
#include "screens/elements/upgrades/UpgradeItemListElement.h"
#include "screens/elements/upgrades/UpgradeNotificationElement.h"
#include "screens/params/MainMenuPanelParams.h"
#include "screens/params/RewardedUpgradePopupParams.h"
#include "screens/popups/RewardedUpgradePopup.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/PopupManager.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class UpgradeWidgetsTest : public ScreenTest {
protected:
    static void StartWith(const std::string& settings, int level) {
        UseRemoteSettings(settings);
        PlayerData::Instance().SetLevel(level);
        UpgradeController::Initialize();
    }

    // Closing first has the menu built anew, which matters where one test opens it under several
    // settings. The event is raised after Open because the gates that listen to it do not exist
    // earlier.
    void OpenMenu() {
        Nav::Panel()->Close();
        Nav::Panel()->Open(MainMenuPanelParams(PlayerData::Instance().Level(), 0, 0));
        GameBaseController::Initialized.Raise(true); // for the gates that the menu has just created
        RunSeconds(1);
    }

    // The rows are worked out from the player's upgrades at this moment and handed over as
    // parameters, so a test sets upgrade levels before calling this.
    void OpenThreeRowMenu() {
        Nav::Panel()->Close();
        Nav::Panel()->Open(NewUSMainMenuPanelParams(
            UpgradeController::EnumerateNewUpgrades(UpgradeController::GetPlayerUpgrades(), false),
            PlayerData::Instance().Level(), 0, 0));
        RunSeconds(1);
    }

    /// The badge of the menu's upgrade button that shows.
    static UpgradeNotificationElement& Badge() {
        // The search also returns badges that are switched off, so the one whose whole chain of
        // parents is active is picked. If several were active, the last found would win.
        UpgradeNotificationElement* shown = nullptr;
        for (UpgradeNotificationElement* badge :
             Nav::Panel()->ActiveView()->Owner().GetAllInChildren<UpgradeNotificationElement>(Search::All)) {
            if (badge->Owner().ActiveInHierarchy())
                shown = badge;
        }
        EXPECT_TRUE(shown);
        return *shown;
    }

    /// Held by no reason; the menu's rotation decides when a lit badge is drawn.
    static bool Lit(UpgradeNotificationElement& badge) { return !badge.Locker().IsLocked(); }

    // Finds a card by its upgrade id. A missing one throws, which GoogleTest reports as a failure
    // of that test, with the id in the message.
    static NewUpgradeMenuItemElement& Card(const std::string& id) {
        for (NewUpgradeMenuItemElement* card :
             Nav::Panel()->ActiveView()->Owner().GetAllInChildren<NewUpgradeMenuItemElement>(Search::All)) {
            if (card->Data.UpgradeId == id)
                return *card;
        }
        throw std::runtime_error("no card " + id);
    }
};

TEST_F(UpgradeWidgetsTest, TheUpgradeButtonOpensAtTheLevelOfItsSystemAndThenNamesItself) {
    struct Case {
        const char* Settings;
        int Level;
    };
    // The opening level is 5 with default settings, 3 with the new system, and 6 when the new
    // system's requirement is set to 6.
    for (const auto& [settings, level] :
         {Case{"{}", 5}, Case{R"({"newUpgradeSystemEnabled": true})", 3},
          Case{R"({"newUpgradeSystemEnabled": true, "upgradeLevelRequirementNewSystem": 6})", 6}}) {
        SCOPED_TRACE(settings);
        // Each case starts one level short, for example at 4 for an opening level of 5. The level
        // then rises with the menu already open, so the button has to react to the change itself.
        StartWith(settings, level - 1);
        OpenMenu();
        EXPECT_FALSE(CanTap("Upgrades"));
        EXPECT_NE(TextOf("Upgrades"), "UPGRADE");
        PlayerData::Instance().SetLevel(level);
        RunFrames();
        EXPECT_TRUE(CanTap("Upgrades"));
        EXPECT_EQ(TextOf("Upgrades"), "UPGRADE");
    }
}

TEST_F(UpgradeWidgetsTest, TheBadgeLightsWhileAnUpgradeIsAffordableAndNoTutorialRuns) {
    StartWith("{}", 5);
    // With both tutorials marked as done, neither can keep the badge dark, and coins alone decide.
    PlayerData::Instance().CompletedTutorials().Add("ClickUpgradesButton");
    PlayerData::Instance().CompletedTutorials().Add("BuyShootingUpgrade");
    OpenMenu();
    UpgradeNotificationElement& badge = Badge();
    // The price of the first listed upgrade is the boundary: one coin less leaves the badge dark,
    // the exact price lights it.
    const float cheapest = UpgradeController::Enumerate(UpgradeController::GetPlayerUpgrades()).front().Price;
    EXPECT_FALSE(Lit(badge));

    PlayerData::Instance().SetCurrencyAmount(cheapest - 1);
    EXPECT_FALSE(Lit(badge));
    PlayerData::Instance().SetCurrencyAmount(cheapest);
    EXPECT_TRUE(Lit(badge)) << "a coin change that reaches a price lights it";

    // A tutorial of the classic menu puts it out; one of the three-row menu is not its business.
    PlayerData::Instance().CompletedTutorials().Clear();
    // Clearing the list makes tutorials due again, so that GetFirstAvailableTutorial below has one
    // to return; only the click on the button stays done.
    PlayerData::Instance().CompletedTutorials().Add("ClickUpgradesButton");
    TutorialController::StartTutorial(TutorialController::Find<NewUpgradeSystemTutorial>());
    EXPECT_TRUE(Lit(badge));
    TutorialController::StartTutorial(TutorialController::GetFirstAvailableTutorial(0));
    ASSERT_TRUE(TutorialController::TutorialInProgress());
    EXPECT_FALSE(Lit(badge));
}

TEST_F(UpgradeWidgetsTest, TheFreeUpgradeIsGivenForAWatchedVideoAndThePopupClosesItself) {
    StartWith("{}", 5);
    PlayerData::Instance().SetCurrencyAmount(20);
    // The rows are used by position: the second raises shooting power, as the levels checked below
    // show, and the third is Agility.
    const std::vector<UpgradeData> rows = UpgradeController::EnumerateFree(UpgradeController::GetPlayerUpgrades());
    Nav::Popup()->Register(RewardedUpgradePopupParams(rows.at(1)));
    RunSeconds(1);
    auto* popup = dynamic_cast<RewardedUpgradePopup*>(Nav::Popup()->ActiveView().Get());
    ASSERT_TRUE(popup);

    // Raising the button's event by hand plays the part of a video that ended, so no ad service is
    // involved.
    popup->RewardedButtonBehaviour->VideoFinished.Raise(RewardedVideoResult::Aborted);
    RunSeconds(1);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->RewardedButton->Owner().ActiveSelf()) << "the offer stands";
    EXPECT_EQ(PlayerData::Instance().ShootingPowerUpgradeLevel(), 0);

    popup->RewardedButtonBehaviour->VideoFinished.Raise(RewardedVideoResult::Watched);
    EXPECT_EQ(PlayerData::Instance().ShootingPowerUpgradeLevel(), 1);
    // The coins are as they were, so the upgrade was given and not bought.
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 20);
    // Closing is timed from the watched video: the popup is still open after 0.7 s and gone by 1.2
    // s.
    RunSeconds(0.7f);
    EXPECT_TRUE(popup->IsOpen()) << "the bar fills for half a second, then the popup waits a little";
    RunSeconds(0.5f);
    EXPECT_FALSE(popup->IsOpen());

    // Nor is the next offer shown in it, when the player has shut the first one meanwhile.
    Nav::Popup()->Register(RewardedUpgradePopupParams(rows.at(0)));
    Nav::Popup()->Register(RewardedUpgradePopupParams(rows.at(2)));
    RunSeconds(1);
    popup->RewardedButtonBehaviour->VideoFinished.Raise(RewardedVideoResult::Watched);
    RunSeconds(0.55f);
    Nav::Popup()->CloseNow();
    RunSeconds(0.2f);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->UpgradeElement->Data.UpgradeId, "Agility");
    RunSeconds(1);
    EXPECT_TRUE(popup->IsOpen()) << "the second offer waits for its own video";
    Nav::Popup()->Close();
    RunSeconds(1);

    // A popup that has taken its place meanwhile is left alone.
    Nav::Popup()->Register(RewardedUpgradePopupParams(rows.at(0)));
    RunSeconds(1);
    popup->RewardedButtonBehaviour->VideoFinished.Raise(RewardedVideoResult::Watched);
    // After 0.6 s the bar has filled and the closing is pending, so the popup opened next is on
    // top when the closing falls due.
    RunSeconds(0.6f);
    Nav::Popup()->Open(PopupParams("GeneralInfoPopup", NavigationType::Stack));
    RunSeconds(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType("GeneralInfoPopup"));
}

TEST_F(UpgradeWidgetsTest, AThreeRowCardShowsTheNextLevelAndHowItIsPaidFor) {
    StartWith(R"({"newUpgradeSystemEnabled": true})", 3);
    // The Speed card counts speed and agility together: 1 + 1 makes 2, so it offers level 3.
    // Buying raises speed to 2, the sum becomes 3, and the card offers level 4.
    PlayerData::Instance().SetSpeedUpgradeLevel(1);
    PlayerData::Instance().SetAgilityUpgradeLevel(1);
    // Income at 100 is at its top, so its card shows the level reached and not a next one, and it
    // cannot be tapped.
    PlayerData::Instance().SetIncomeUpgradeLevel(100);
    PlayerData::Instance().SetCurrencyAmount(1'000'000);
    OpenThreeRowMenu();

    NewUpgradeMenuItemElement& speed = Card("Speed");
    EXPECT_EQ(speed.CurrentUpgradePaymentType(), UpgradePaymentType::Priced);
    EXPECT_NE(TextOf("SpeedUpgrade").find("LEVEL 3"), std::string::npos) << TextOf("SpeedUpgrade");
    NewUpgradeMenuItemElement& income = Card("Income");
    EXPECT_EQ(income.CurrentUpgradePaymentType(), UpgradePaymentType::Maxed);
    EXPECT_FALSE(CanTap("IncomeUpgrade"));
    EXPECT_NE(TextOf("IncomeUpgrade").find("LEVEL 100"), std::string::npos) << TextOf("IncomeUpgrade");
    EXPECT_NE(TextOf("IncomeUpgrade").find("MAX"), std::string::npos);

    // Coins below the price make it a row for a video, and enough coins make it priced again.
    PlayerData::Instance().SetCurrencyAmount(speed.Data.Price - 1);
    EXPECT_EQ(speed.CurrentUpgradePaymentType(), UpgradePaymentType::Rewarded);
    // The row has to be priced again before the tap below, which pays with coins and not with a
    // video.
    PlayerData::Instance().SetCurrencyAmount(speed.Data.Price + 1);
    EXPECT_EQ(speed.CurrentUpgradePaymentType(), UpgradePaymentType::Priced);

    Tap("SpeedUpgrade");
    EXPECT_EQ(PlayerData::Instance().SpeedUpgradeLevel(), 2) << "an even row level raises speed";
    EXPECT_NE(TextOf("SpeedUpgrade").find("LEVEL 4"), std::string::npos) << TextOf("SpeedUpgrade");
}

// From the top of the card down: the lighter band with the picture, the name clear of it, the level's line, and the
// strip with the price below them, each whole, on the usual screen and on a tall one.
TEST_F(UpgradeWidgetsTest, AThreeRowCardsNameLevelAndPriceEachStandClearOfTheOthers) {
    StartWith(R"({"newUpgradeSystemEnabled": true})", 3);
    OpenThreeRowMenu();
    for (const IVec2& size : {IVec2(540, 960), IVec2(600, 1300)}) {
        Screen::SetSize(size);
        // The layout follows the new size in the next frames, so the rectangles are read only
        // after these.
        RunFrames();
        for (const char* id : {"Speed", "Strength", "Income"}) {
            SCOPED_TRACE(testing::Message() << id << " at " << size.x << "x" << size.y);
            const SceneObject& card = Card(id).Owner();
            // y grows upwards.
            EXPECT_GE(RectOf(card, "Gloss").Min.y, RectOf(card, "Title").Max.y);
            // Min.y is an element's lower edge and Max.y its upper one, so each check says that
            // one element ends before the next below it begins. Touching edges pass.
            EXPECT_GE(RectOf(card, "Title").Min.y, RectOf(card, "Level").Max.y);
            EXPECT_GE(RectOf(card, "Level").Min.y, RectOf(card, "Strip").Max.y);
            for (const char* text : {"Title", "Level"})
                EXPECT_FALSE(card.FindDescendant(text)->Require<Label>().IsClipped()) << text;
        }
    }
}

// A row's level is made again whenever a language is applied, and it goes to the row's own line only: a text of the
// shared level made after it still shows its own.
TEST_F(UpgradeWidgetsTest, ARowsLevelReachesItsOwnLineOnly) {
    SceneObject& object = Scene::Create("Row");
    auto& row = object.Add<UpgradeItemElement>();
    row.Title = &object.AddChild("Title").Add<Label>();
    row.UpgradeLevelText = &object.AddChild("Level").Add<Label>();
    row.LevelTerm = "Popups/Lvl";
    row.SetData({.UpgradeId = "Speed", .Level = 7});
    // The shared parameter is set to 2 after the row was given level 7. Applying a language makes
    // both texts again, so a row that wrote its 7 into the shared parameter would turn the
    // player's text into 7 as well, and a row that read it would show 2.
    Localization::SetParameter("Level", "2");
    Label& playersLevel = Scene::Create("PlayersLevel").Add<Label>();
    playersLevel.SetTerm("Popups/Lvl");

    Localization::SetLanguageCode("de");
    EXPECT_EQ(row.UpgradeLevelText->Text(), "Stufe 7");
    EXPECT_EQ(playersLevel.Text(), "Stufe 2");
    // The language is global state, so it is put back for the tests that follow.
    Localization::SetLanguageCode("en");
}

TEST_F(UpgradeWidgetsTest, TheThreeRowsComeOnceTheOpenMenuReachesTheirLevelAndGoWithIt) {
    StartWith(R"({"newUpgradeSystemEnabled": true})", 2);
    OpenThreeRowMenu();
    // The controller is held by a Ref and asked for its rows once more after the menu has closed.
    const Ref<NewUsMainMenuUpgradeButtonsController> controller =
        Nav::Panel()->ActiveView()->Owner().GetInChildren<NewUsMainMenuUpgradeButtonsController>(Search::All);
    ASSERT_TRUE(controller);
    const auto rows = [&] { return controller->UpgradeItemList->Rows().size(); };
    EXPECT_EQ(rows(), 0u) << "below the level of the three-row system";

    PlayerData::Instance().SetLevel(3);
    EXPECT_EQ(rows(), 3u);
    // This reference serves two checks: at level 4 the list must still hold the same row, not a
    // new one in its place, and after closing it must have become null because the row was
    // destroyed.
    const Ref<UpgradeItemElement> first = controller->UpgradeItemList->Rows().front();
    PlayerData::Instance().SetLevel(4);
    EXPECT_EQ(controller->UpgradeItemList->Rows().front(), first) << "filled once";

    // Closing takes time, so the rows are counted only after a second has passed.
    Nav::Panel()->Close();
    RunSeconds(1);
    EXPECT_EQ(rows(), 0u);
    EXPECT_FALSE(first) << "the rows go with the menu";
}

TEST_F(UpgradeWidgetsTest, ARowThatNoLongerTakesAVideoNoLongerWaitsForOne) {
    StartWith(R"({"newUpgradeSystemEnabled": true})", 3);
    PlayerData::Instance().SetCurrencyAmount(1'000'000);
    OpenThreeRowMenu();
    NewUpgradeMenuItemElement& speed = Card("Speed");
    ASSERT_FALSE(speed.RewardedVideoButton->IsClickable()) << "no video has loaded";

    // One coin short, the row can be had only for a video, and as none has loaded its button is
    // disabled.
    PlayerData::Instance().SetCurrencyAmount(speed.Data.Price - 1);
    ASSERT_EQ(speed.CurrentUpgradePaymentType(), UpgradePaymentType::Rewarded);
    EXPECT_FALSE(speed.UpgradeButtonElement->IsEnabled());

    // The row is priced again, so the button must come back although there is still no video.
    PlayerData::Instance().SetCurrencyAmount(speed.Data.Price + 1);
    ASSERT_EQ(speed.CurrentUpgradePaymentType(), UpgradePaymentType::Priced);
    EXPECT_TRUE(speed.UpgradeButtonElement->IsEnabled());
    // A late report that the video is unavailable reaches a row that no longer needs one. If the
    // row acted on it, a player with enough coins could not buy.
    speed.OnRewardedButtonStateChanged(false);
    EXPECT_TRUE(speed.UpgradeButtonElement->IsEnabled()) << "the video's state is no business of a priced row";
}

} // namespace
