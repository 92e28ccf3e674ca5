/*
 * Runs the main menu at chosen player levels and remote settings, and checks what is shown, where
 * it is drawn and what taps lead to. Open is the common entry: it sets the level, replaces the
 * current panel with a fresh menu and raises the initialised event. The later tests attach a
 * ViewTriggerButton to a bare scene object and fire it by hand, to see which view it opens from
 * the menu or from a result screen.
 */
#include "screens/panels/MainMenuPanel.h"

#include "data/PlayerData.h"
#include "engine/core/Rect.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "match/GameBaseController.h"
#include "match/flow/MatchEndPanelController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/elements/ViewTriggerButton.h"
#include "screens/params/GameOverPanelParams.h"
#include "support/Held.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

/// Hands out whatever record it is given.
class FixedGetter : public ViewTriggerButton::ViewParameterGetter {
public:
    // Set this before the trigger fires, since Get reads it at the time of the call.
    Parameters Record;
    Parameters Get() override { return Record; }
};

class MainMenuPanelTest : public ScreenTest {
protected:
    // The level goes in before the menu opens, and the old panel is closed first so that opening a
    // menu over a menu still starts anew. The event must come after the opening, or the new gates
    // would miss it.
    void Open(int level, int bonus = 0) {
        PlayerData::Instance().SetLevel(level);
        Nav::Panel()->Close();
        Nav::Panel()->Open(MainMenuPanelParams(level, 1, bonus));
        GameBaseController::Initialized.Raise(true); // for the gates that the menu has just created
        RunFrames();
    }

    /// Where the picture of the menu's button of that name is drawn, in the layout that shows.
    static Rect PictureOf(const std::string& button) {
        // Searches the active view alone and includes just the children that GetAllInChildren
        // yields. A missing name throws, so a test fails with the button's name rather than
        // comparing an empty rectangle.
        for (ButtonElement* shown : Nav::Panel()->ActiveView()->Owner().GetAllInChildren<ButtonElement>()) {
            if (shown->Owner().Name() == button)
                return RectOf(shown->Owner(), "Icon");
        }
        throw std::runtime_error("no button " + button);
    }
};

TEST_F(MainMenuPanelTest, TheLayoutIsChosenOnceWhenItsLevelIsReached) {
    UseRemoteSettings(R"({"menuButtonsDisplayLevel": 5})");
    // One level below the display level of 5, so Play is there and Quests is not.
    Open(4);
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_FALSE(Shows("Quests"));

    UseRemoteSettings(R"({"newMenu": false})");
    Open(5);
    const Vec2 classicPlace = Held(Ui::FindWidget("Quests")).Corner;
    EXPECT_FALSE(MainMenuPanel::AlternativeMenuEnabled());

    // The setting now asks for the other layout, but the choice was made at level 5, so Quests
    // must stay at the same corner.
    UseRemoteSettings(R"({"newMenu": true})");
    Open(6);
    EXPECT_EQ(Held(Ui::FindWidget("Quests")).Corner, classicPlace);
    // Unlike the layout, this setting still takes effect at a later opening.
    UseRemoteSettings(R"({"enableQuests": false})");
    Open(6);
    EXPECT_FALSE(Shows("Quests"));
}

// A locked button's picture stands a little raised on it, and where it stood when the menu comes back from another
// panel.
TEST_F(MainMenuPanelTest, ALockedButtonsPictureKeepsItsPlaceWhenTheMenuComesBack) {
    UpgradeController::Initialize();
    Open(3);
    const Rect league = PictureOf("League");
    const Rect upgrades = PictureOf("Upgrades");
    for (const char* button : {"League", "Upgrades"}) {
        const Ui::Widget widget = Held(Ui::FindWidget(button));
        // Widget corners count y down from the top, while these rectangles count it up from the
        // bottom of a screen 960 high. A corner at y 100 with a height of 50 gives a lower edge of
        // 960 - 100 - 50 = 810.
        const Rect area = Rect::At(Vec2(widget.Corner.x, 960 - widget.Corner.y - widget.Size.y), widget.Size);
        // An intersection equal to the picture means that the picture lies wholly inside its
        // button.
        EXPECT_EQ(area.Intersection(PictureOf(button)), PictureOf(button)) << button;
    }

    Nav::Panel()->Close();
    Nav::Panel()->Open(PanelParams("LoadingPanel"));
    RunFrames();
    Open(3);
    EXPECT_EQ(PictureOf("League"), league);
    EXPECT_EQ(PictureOf("Upgrades"), upgrades);

    // Open, it stands 6 units lower, and beside another caption.
    Open(5);
    // The 6 units come out as 3 in the measure of RectOf. The second opening at the same level
    // must give the same 3, which shows that the shift does not add up.
    EXPECT_EQ(PictureOf("Upgrades").Center().y, upgrades.Center().y - 3);
    Open(5);
    EXPECT_EQ(PictureOf("Upgrades").Center().y, upgrades.Center().y - 3);
}

TEST_F(MainMenuPanelTest, ABonusIsSeenToCountUp) {
    PlayerData::Instance().SetCurrencyAmount(1250);
    Open(1, 250);
    // The count starts from the amount without the bonus, 1250 - 250 = 1000. A frame has already
    // run, so the test allows for 1,000 to 1,009 by comparing the beginning alone.
    EXPECT_THAT(TextOf("CoinsText"), testing::StartsWith("1,00"));
    RunSeconds(1.6);
    EXPECT_EQ(TextOf("CoinsText"), "1,250");
}

TEST_F(MainMenuPanelTest, TheDrawerSwitchesTheSoundAndLeadsToTheLanguages) {
    Open(1);
    EXPECT_FALSE(Shows("Sound"));
    Tap("Settings");
    RunSeconds(0.3);
    // The sound is on at first, so the first tap turns it off and the second turns it on again.
    for (const bool expected : {false, true}) {
        Tap("Sound");
        RunFrames(2);
        EXPECT_EQ(PlayerData::Instance().Sound(), expected);
    }
    Tap("Language");
    RunSeconds(0.4);
    EXPECT_FALSE(CanTap("Play"));
    Tap("tr");
    RunSeconds(0.7);
    EXPECT_EQ(Localization::LanguageCode(), "tr");
    // Choosing a language also leaves the drawer closed, so Play can be tapped again.
    EXPECT_FALSE(Shows("Sound"));
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(MainMenuPanelTest, TheNameCanBeEdited) {
    Open(1);
    Tap("PlayerName");
    Input::FeedText("<b>zoë");
    Input::FeedKey(Key::Enter);
    RunFrames();
    // The name is put in capitals, including the letter outside ASCII, and the tag is kept and
    // shown as plain text.
    EXPECT_EQ(PlayerData::Instance().PlayerName(), "<B>ZOË");
    EXPECT_EQ(TextOf("PlayerName"), "<B>ZOË");
}

TEST_F(MainMenuPanelTest, EverythingFitsOnTheWidestAndTheTallestScreen) {
    Open(888);
    for (const IVec2& size : {IVec2(720, 960), IVec2(540, 1260)}) {
        // The menu is already open when the size changes, so its layout has to adapt without being
        // opened again. The two sizes have width to height ratios of 0.75 and about 0.43.
        Screen::SetSize(size);
        for (const Ui::Widget& widget : Ui::Widgets()) {
            const Rect box = Rect::At(widget.Corner, widget.Size);
            EXPECT_FALSE(widget.Clipped) << widget.Name;
            EXPECT_EQ(box.Intersection({{}, size}), box) << widget.Name;
        }
    }
}

TEST_F(MainMenuPanelTest, ATriggerKeepsOnlyAResultScreenForAfterwards) {
    auto& trigger = Scene::Create("Trigger").Add<ViewTriggerButton>();
    trigger.ViewType = ViewType::Panel;
    trigger.ContentType = "LoadingPanel";
    Open(1);
    trigger.Trigger();
    // The view does not have to change within the call to Trigger; it gets up to one second.
    ASSERT_TRUE(RunUntil([] { return Nav::Panel()->CompareActiveContentType("LoadingPanel"); }, 1));

    Nav::Panel()->Close();
    Nav::Panel()->Open(GameOverPanelParams("GameOverPanel", {}, 0, 1, 0, 0));
    // Now the trigger fires from a result screen. After MatchEndPanelController has started, that
    // screen must be the active panel, not the loading panel the trigger names.
    trigger.Trigger();
    RunSeconds(0.1);
    MatchEndPanelController::Instance().Start();
    RunSeconds(0.1);
    EXPECT_TRUE(Nav::Panel()->CompareActiveContentType("GameOverPanel"));
}

TEST_F(MainMenuPanelTest, ATriggerPassesOnOnlyARecordOfItsOwnKindOfView) {
    SceneObject& object = Scene::Create("Trigger");
    auto& trigger = object.Add<ViewTriggerButton>();
    trigger.ViewType = ViewType::Popup;
    trigger.ContentType = "LanguagePopup";
    auto& getter = object.Add<FixedGetter>();
    std::vector<std::string> clicked;
    ViewTriggerButton::ViewTriggerClicked.Subscribe([&](const std::string& type) { clicked.push_back(type); });
    Open(1);

    // A panel record on a popup trigger does not fit, so the trigger falls back on its own
    // ContentType and opens LanguagePopup, leaving the menu in place.
    getter.Record = SharedPanelParams(PanelParams("LoadingPanel"));
    trigger.Trigger();
    RunSeconds(0.5);
    EXPECT_TRUE(Nav::Panel()->CompareActiveContentType("MainMenuPanel"));
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType("LanguagePopup"));

    // With the kinds matching, the record wins: LoadingPanel opens although ContentType still says
    // LanguagePopup. The click event reports the type that was really used.
    trigger.ViewType = ViewType::Panel;
    trigger.Trigger();
    EXPECT_TRUE(RunUntil([] { return Nav::Panel()->CompareActiveContentType("LoadingPanel"); }, 1));
    EXPECT_THAT(clicked, testing::ElementsAre("LanguagePopup", "LoadingPanel"));
}

} // namespace
