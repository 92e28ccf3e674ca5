/*
 * Tests the game over panel whose arrow sweeps over bonus areas, and the progress towards
 * unlocking an item that each result adds to. The fixture puts two hats into the loot table and
 * the settings, and Open() shows the panel for a chosen result. Tests about coins stop the arrow,
 * place it and raise the video's result, then check the balance, the text and the home event.
 * Tests about items read the progress stored in PlayerData and the popup that offers a full item.
 */
#include "screens/panels/TapTimingGameOverPanel.h"
#include "data/PlayerData.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/ObservableList.h"
#include "progression/lootboxes/LootboxController.h"
#include "screens/elements/ItemUnlockBehaviour.h"
#include "screens/params/GameOverPanelParams.h"
#include "screens/params/RewardAdPopupParams.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PopupManager.h"

#include <algorithm>

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

TEST(BonusAreaTest, EvenAreasMeetEdgeToEdgeAndReachTheEndOfTheSweep) {
    struct Case {
        float Start, End;
        int Count;
    };
    // -380 to 380 in 5 gives areas 152 wide, with edges at -228, -76, 76 and 228. 760 / 7 and 1 /
    // 10 have no exact float value, so these cases show whether rounding opens a gap or misses the
    // end.
    for (const auto& [start, end, count] : {Case{-380, 380, 5}, Case{-380, 380, 7}, Case{0, 1, 10}, Case{-1, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << start << ".." << end << " in " << count);
        // The edges do not depend on the multipliers, so one value does for all.
        const std::vector<int> multipliers(static_cast<size_t>(count), 2);
        const std::vector<BonusArea> areas = HorizontalMultiplyElement::EvenAreas(start, end, multipliers);
        ASSERT_EQ(areas.size(), multipliers.size());
        EXPECT_EQ(areas.front().BonusAreaStart, start);
        EXPECT_EQ(areas.back().BonusAreaEnd, end);
        // Compared exactly: even a tiny gap between two areas would be a place where the arrow
        // earns nothing.
        for (size_t index = 1; index < areas.size(); ++index)
            EXPECT_EQ(areas[index].BonusAreaStart, areas[index - 1].BonusAreaEnd);
    }
}

/// Hats 13 and 24 of tier 4, in that order on the list.
class TapTimingGameOverPanelTest : public ScreenTest {
protected:
    TapTimingGameOverPanelTest() {
        UseRemoteSettings(R"({"tapTimingGameOverEnabled": true,
            "itemUnlockProgressList": "[{\"Tier\":4,\"Id\":13,\"Type\":0},{\"Tier\":4,\"Id\":24,\"Type\":0}]"})");
        // The entry for tier 4 must be there before the loop looks it up with At(4).
        Loot.LootablesDictionary.Add(4, {});
        for (const int id : {13, 24}) {
            auto hat = std::make_shared<HatItemData>();
            hat->Id = id;
            hat->Tier = ItemTier::Tier4;
            Loot.LootablesDictionary.At(4).Lootables.push_back(
                std::make_shared<LootableHat>(LootGrade::Rare, hat.get()));
            // The lootable was given a plain pointer, so the hat is kept here to live as long as
            // the fixture. Moving the shared pointer does not move the hat.
            _hats.push_back(std::move(hat));
        }
        PlayerData::Instance().SetCurrencyAmount(1000);
        // Comes last, so the controller receives a table that already holds both hats.
        Scene::Build("Lootboxes", nullptr, [this](SceneObject& root) { root.Add<LootboxController>().Loot = Loot; });
    }

    // Closes the panel that is showing and opens a new one, so a reference from an earlier call
    // should not be used afterwards. A win is scored 1-0, other results 0-0.
    TapTimingGameOverPanel& Open(MatchResultType result, float coins = 0) {
        MatchStatistics match;
        match.MatchResult = result;
        match.HomeTeamScore = result == MatchResultType::Win ? 1 : 0;
        Nav::Panel()->Close();
        auto& panel = *Nav::Panel()
                           ->Open(GameOverPanelParams("TapTimingGameOverPanel", match, 0, 7, coins, 0))
                           .As<TapTimingGameOverPanel>();
        return panel;
    }

    /// Plays a result and lets the item fill.
    std::string Progress() {
        Open(MatchResultType::Lose);
        RunSeconds(2);
        return TextOf("UnlockPercentage");
    }

    // Gives the id of the offered item, or "none" both when no popup is active and when the active
    // one is of another kind.
    static std::string Offered() {
        const auto& active = Nav::Popup()->ActiveParams();
        const auto* offer = active ? dynamic_cast<const RewardAdPopupParams*>(active.get()) : nullptr;
        return offer ? std::to_string(offer->ItemData->CustomizationItem()->Id) : "none";
    }

    /// Holds the arrow there.
    static void PutArrow(TapTimingGameOverPanel& panel, float x) {
        // The sweep must stop first, or the next frame would carry the arrow away from where it
        // was put. Its height is kept.
        panel.StopGauge();
        AnchoredRect& arrow = *panel.HorizontalMultiply.Gauge;
        arrow.SetAnchoredPosition({x, arrow.AnchoredPosition().y});
    }

    LootData Loot;

private:
    std::vector<std::shared_ptr<HatItemData>> _hats;
};

TEST_F(TapTimingGameOverPanelTest, EachResultFillsTheItemAndAFullOneIsOfferedThenTheNext) {
    EXPECT_EQ(Progress(), "50%");
    EXPECT_EQ(PlayerData::Instance().CurrentItemId(), 13);
    Open(MatchResultType::Draw);
    RunSeconds(2);
    // Two results at 50% each fill the first hat.
    EXPECT_EQ(PlayerData::Instance().CurrentUnlockPercentage(), 100);
    EXPECT_EQ(Offered(), "13");

    // Turned down, however it is shut, it counts as done, and once only even when it was offered twice.
    const std::shared_ptr<Lootable> offered =
        dynamic_cast<const RewardAdPopupParams&>(*Nav::Popup()->ActiveParams()).ItemData;
    // Shuts the popup without its NoThanks button, which the second offer then uses; both ways
    // must record the item as completed.
    Nav::Popup()->CloseNow();
    RunSeconds(0.5);
    EXPECT_TRUE(PlayerData::Instance().ProgressCompletedItems().Contains(ItemData(13, 4, 0)));
    Nav::Popup()->Register(RewardAdPopupParams(offered));
    RunSeconds(0.5);
    ASSERT_EQ(Offered(), "13");
    Tap("NoThanks");
    RunSeconds(0.5);
    EXPECT_EQ(std::ranges::count(PlayerData::Instance().ProgressCompletedItems(), ItemData(13, 4, 0)), 1);
    // The second hat begins from nothing and gains 25% from a result, where the first gained 50%.
    EXPECT_EQ(Progress(), "25%");
    EXPECT_EQ(PlayerData::Instance().CurrentItemId(), 24);

    // A stored item that the table lacks gives way to the next, and with none left all are done.
    PlayerData::Instance().SetCurrentItemId(99);
    PlayerData::Instance().UnlockedHats().Add(24);
    Progress();
    EXPECT_TRUE(PlayerData::Instance().AllProgressItemsUnlocked());
    EXPECT_TRUE(Shows("AllUnlocked"));
}

TEST_F(TapTimingGameOverPanelTest, BothEndsOfAnAreaCountAndOnASharedEdgeTheEarlierAreaWins) {
    TapTimingGameOverPanel& panel = Open(MatchResultType::Win, 100);
    RunSeconds(0.2);
    // Replaces the panel's areas with two that share the edge at 0. There the area with multiplier
    // 2 wins, being first in the list; 10 still belongs to the second, and 10.5 to neither, which
    // gives 0.
    panel.HorizontalMultiply.BonusAreas = {{-10, 0, 2}, {0, 10, 3}};
    for (const auto& [x, multiplier] : {std::pair{-10.0f, 2}, {0.0f, 2}, {0.5f, 3}, {10.0f, 3}, {10.5f, 0}}) {
        PutArrow(panel, x);
        EXPECT_EQ(panel.HorizontalMultiply.GetCurrentAreaFromList().RewardMultiplier, multiplier) << x;
    }
}

TEST_F(TapTimingGameOverPanelTest, AnArrowOutsideEveryAreaKeepsTheCoinsEarnedAndGoesHome) {
    std::string events;
    GameOverPanel::HomeButtonClicked.Subscribe([&] { events += "home "; });
    TapTimingGameOverPanel& panel = Open(MatchResultType::Win, 100);
    RunSeconds(0.2);
    // 50 past the end of the last area, where the multiplier is 0.
    PutArrow(panel, panel.HorizontalMultiply.BonusAreas.back().BonusAreaEnd + 50);
    ASSERT_EQ(panel.HorizontalMultiply.GetCurrentAreaFromList().RewardMultiplier, 0);
    panel.MultiplyCoinButton->VideoFinished.Raise(RewardedVideoResult::Watched);
    // The video was watched, but a multiplier of 0 must neither pay extra nor take away the 100
    // coins earned, which are still shown below.
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 1000);
    RunSeconds(4);
    EXPECT_EQ(TextOf("EarnedCoinsText"), "100");
    // The log holds one entry, so the panel went home a single time.
    EXPECT_EQ(events, "home ");
}

TEST_F(TapTimingGameOverPanelTest, TheVideoMultipliesTheCoinsByTheAreaUnderTheArrowAndGoesHome) {
    std::string events;
    GameOverPanel::HomeButtonClicked.Subscribe([&] { events += "home "; });
    TapTimingGameOverPanel& panel = Open(MatchResultType::Win, 100);
    RunSeconds(0.2);
    AnchoredRect& arrow = *panel.HorizontalMultiply.Gauge;
    const float start = panel.HorizontalMultiply.StartingPosition;
    // After 0.2 seconds the arrow must have left its start; otherwise the check for its return
    // below would prove nothing.
    EXPECT_NE(arrow.AnchoredPosition().x, start);

    // Not watched: nothing is paid, and the arrow starts again.
    panel.StopGauge();
    panel.MultiplyCoinButton->VideoFinished.Raise(RewardedVideoResult::Aborted);
    EXPECT_EQ(arrow.AnchoredPosition().x, start);
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 1000);

    const BonusArea& three = panel.HorizontalMultiply.BonusAreas.at(1);
    ASSERT_EQ(three.RewardMultiplier, 3);
    panel.StopGauge();
    // The middle of the area, well away from the edges it shares with its neighbours.
    arrow.SetAnchoredPosition({(three.BonusAreaStart + three.BonusAreaEnd) / 2, arrow.AnchoredPosition().y});
    panel.MultiplyCoinButton->VideoFinished.Raise(RewardedVideoResult::Watched);
    // 100 coins times 3 make 300, but the video adds just the 200 on top of the 100 already
    // earned: 1,000 + 200.
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 1200);
    RunSeconds(4);
    EXPECT_EQ(TextOf("EarnedCoinsText"), "300");
    EXPECT_EQ(events, "home ");
}

} // namespace
