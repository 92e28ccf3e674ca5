/*
 * Checks the panel that plays the player's move on the league board after a match: the order of
 * the rows before and after, the near and far animations, the zone separators, closing, and taps
 * on rows. Board makes the final standing from a Climb, Open shows it, Animate waits the animation
 * out, and Order reduces the rows to plain ranks for comparison. Ranks count from 1 and indices
 * from 0, so rank 9 is index 8.
 */
#include "leagues/views/LeaderboardProgressPanel.h"
#include "backend/OrvGm.h"
#include "engine/core/Rect.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "leagues/Leaderboard.h"
#include "leagues/OrvLeaderboardController.h"
#include "leagues/views/LeaderboardCellView.h"
#include "leagues/views/LeaderboardScrollerElement.h"
#include "support/Held.h"
#include "support/LoggedLines.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

// What a test varies about a board. A zone rank of -1 gives no separator. Designated initializers
// must name the fields in the order declared here.
struct Climb {
    int Rows = 30;
    int NewRank = 9;
    int PreviousRank = 12;
    int Promotion = -1;
    int Relegation = -1;
    std::uint32_t Level = 2;
};

/// The board as it stands after the match; the player has id 0, as before any handshake.
LeaderboardParams Board(const Climb& climb) {
    LeaderboardParams board;
    board.Ready = true;
    board.Mode = LeaderboardModes::League;
    board.LeagueLevel = climb.Level;
    // The extra half second covers the frames that pass before the label is read: it shows whole
    // seconds, so 2:04:09.5 reads 02:04:09 until that half second is used up.
    board.ExpireDateTime =
        OrvGm::ServerTimeNow() + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(9.5);
    board.PlayerIndex = climb.NewRank - 1;
    board.PlayerPreviousRank = climb.PreviousRank;
    board.PromotionRank = climb.Promotion;
    board.RelegationRank = climb.Relegation;
    for (int index = 0; index < climb.Rows; ++index) {
        auto row = std::make_shared<LeagueEntryData>();
        // Rivals get ids from 100 up, so no rival can be taken for the player's 0.
        row->PlayerId = index == board.PlayerIndex ? 0 : 100 + index;
        row->PlayerName = index == board.PlayerIndex ? "ME" : "R" + std::to_string(index + 1);
        row->PlayerRank = static_cast<std::uint32_t>(index + 1);
        // Scores fall by one with each row (1000, 999, 998), in keeping with the ranks.
        row->PlayerScore = static_cast<float>(1000 - index);
        board.LeaderboardEntryData.push_back(std::move(row));
    }
    return board;
}

class LeaderboardProgressPanelTest : public ScreenTest {
protected:
    LeaderboardProgressPanelTest() { Localization::SetLanguageCode("en"); }

    // Uses EXPECT_TRUE because a fatal assertion cannot stand in a function that returns a value.
    LeaderboardProgressPanel& Open(const Climb& climb) {
        Nav::Panel()->ChangePanel(LeaderboardProgressPanelParams(Board(climb)));
        EXPECT_TRUE(RunUntil([] { return Panel() && Panel()->IsOpen(); }, 3));
        return *Panel();
    }

    /// Until the animation has begun and ended.
    void Animate() {
        // The start is awaited first: before it IsAnimating() is false as well, and the second
        // wait would pass at once. So this must be called before the animation is over.
        EXPECT_TRUE(RunUntil([] { return Panel()->IsAnimating(); }, 2));
        EXPECT_TRUE(RunUntil([] { return !Panel()->IsAnimating(); }, 10));
        RunFrames(2);
    }

    // Looked up afresh on each call, and empty while another view is active; waits therefore test
    // it before they use it.
    static Ref<LeaderboardProgressPanel> Panel() { return Nav::Panel()->ActiveView().As<LeaderboardProgressPanel>(); }

    /// The ranks of the rows in order, 0 for a separator, and the player's index.
    static std::pair<std::vector<int>, int> Order(const LeaderboardProgressPanel& panel) {
        std::vector<int> ranks;
        // Stays -1 if no row has the player's id.
        int player = -1;
        // A null row is a separator. It takes up an index too, so the player's index counts the
        // separators above it.
        for (const auto& row : panel.LeaderboardData()) {
            if (row && row->PlayerId == 0)
                player = static_cast<int>(ranks.size());
            ranks.push_back(row ? static_cast<int>(row->PlayerRank) : 0);
        }
        return {ranks, player};
    }

    // Both ends are included; the result is empty if `from` is greater than `to`.
    static std::vector<int> Consecutive(int from, int to) {
        std::vector<int> ranks;
        for (int rank = from; rank <= to; ++rank)
            ranks.push_back(rank);
        return ranks;
    }
};

TEST_F(LeaderboardProgressPanelTest, ANearClimbMovesTheRealRowAndTheOvertakenRowsMakeRoom) {
    LeaderboardProgressPanel& panel = Open({.NewRank = 9, .PreviousRank = 12, .Level = 1});
    RunSeconds(0.01);
    // At first the player stands where the match began, ranks numbered for that order.
    EXPECT_EQ(Order(panel), std::pair(Consecutive(1, 30), 11));

    EXPECT_TRUE(RunUntil([&] { return panel.IsAnimating(); }, 2));
    LeaderboardScrollerElement& list = *panel.Scroller;
    // The list is still in its starting order: indices 8 to 10 are the rows to be overtaken and 11
    // is the player. Positions grow upwards, so `step` is positive.
    const float overtakenBefore = list.GetCellAtIndex(8)->Owner().Position().y;
    const float step = overtakenBefore - list.GetCellAtIndex(9)->Owner().Position().y; // in pixels
    // Just after the movement the cells can still be found under their starting indices. Index 8
    // has gone down one step, index 10 from two steps below the first to three, and the player's
    // index 11 has taken the place index 8 left.
    RunSeconds(panel.Delay + panel.ScaleDuration + panel.MovementDuration + 0.1);
    EXPECT_NEAR(list.GetCellAtIndex(8)->Owner().Position().y, overtakenBefore - step, 1.0f);
    EXPECT_NEAR(list.GetCellAtIndex(10)->Owner().Position().y, overtakenBefore - 3 * step, 1.0f);
    EXPECT_NEAR(list.GetCellAtIndex(11)->Owner().Position().y, overtakenBefore, 1.0f);

    // The animation is already running here, so this waits only for its end, when the data has the
    // final order.
    Animate();
    EXPECT_FALSE(panel.UsedFarAnimation());
    EXPECT_EQ(Order(panel), std::pair(Consecutive(1, 30), 8));
    EXPECT_EQ(list.PlayerCellView()->RankText->Text(), "9.");
    EXPECT_TRUE(list.ScrollRect->Enabled()) << "released";
}

TEST_F(LeaderboardProgressPanelTest, TheZoneSeparatorsStayAtTheirRanksWhenThePlayerClimbsIntoTheZone) {
    LeaderboardProgressPanel& panel =
        Open({.NewRank = 8, .PreviousRank = 12, .Promotion = 10, .Relegation = 26, .Level = 2});
    Animate();
    std::vector<int> expected = Consecutive(1, 30);
    // Ten ranks stand above the first separator, at index 10. The second goes to index 26, behind
    // ranks 1 to 10, the first separator and ranks 11 to 25, so rank 26 is the first row of the
    // relegation zone. The order of the inserts matters, as the second index counts the first
    // separator.
    expected.insert(expected.begin() + 10, 0);
    expected.insert(expected.begin() + 26, 0);
    EXPECT_EQ(Order(panel), std::pair(expected, 7));
}

TEST_F(LeaderboardProgressPanelTest, TheLowestLeagueShowsNoRelegationZone) {
    // The same climb as in the test before, except for the level: the relegation rank is set, yet
    // only the promotion separator may appear.
    LeaderboardProgressPanel& panel =
        Open({.NewRank = 8, .PreviousRank = 12, .Promotion = 10, .Relegation = 26, .Level = 1});
    Animate();
    std::vector<int> expected = Consecutive(1, 30);
    expected.insert(expected.begin() + 10, 0);
    EXPECT_EQ(Order(panel), std::pair(expected, 7));
}

TEST_F(LeaderboardProgressPanelTest, AFarClimbFliesACopyInFromTheBottomEdge) {
    LeaderboardProgressPanel& panel = Open({.Rows = 50, .NewRank = 3, .PreviousRank = 40, .Level = 1});
    EXPECT_TRUE(RunUntil([&] { return panel.IsAnimating(); }, 2));
    RunSeconds(panel.Delay + 0.05);
    // The reference is read again after the animation, which hides the copy but leaves the object
    // in place.
    const SceneObject& copy = panel.DummyPlayerCell->Owner();
    ASSERT_TRUE(copy.ActiveSelf());
    const Rect list = panel.Scroller->RectTransform().WorldRect();
    // The copy starts half its own height above the lower edge of the list.
    EXPECT_NEAR(copy.Position().y, list.Min.y + panel.DummyPlayerCell->RectTransform().WorldRect().Height() / 2, 3.0f);
    EXPECT_EQ(panel.DummyPlayerCell->NameText->Text(), "ME");

    Animate();
    EXPECT_TRUE(panel.UsedFarAnimation());
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(Order(panel), std::pair(Consecutive(1, 50), 2));
}

TEST_F(LeaderboardProgressPanelTest, ABoardWithoutThePlayersRowShowsNothingAndLetsThePanelsAfterItCome) {
    LeaderboardParams board = Board({});
    // The rows stay as they were; only the index says that the player is not among them.
    board.PlayerIndex = -1;
    int closes = 0;
    // The comparison adds 1 for this panel's type and 0 for others. One close is expected even
    // though nothing was shown, since what waits for the panel goes on from there.
    Nav::Panel()->Closed.Subscribe(
        [&](const std::string& type) { closes += type == LeaderboardProgressPanelParams::Type; });
    Nav::Panel()->ChangePanel(LeaderboardProgressPanelParams(board));
    RunSeconds(0.5);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Panel() && Panel()->IsOpen());
}

TEST_F(LeaderboardProgressPanelTest, APreviousRankOutsideTheBoardIsTakenAsItsNearestEnd) {
    // With 30 rows, 0 becomes index 0 and 99 becomes index 29. The first case is thus a fall from
    // index 0 to 4, and it must animate as well.
    for (const int previous : {0, 99}) {
        LeaderboardProgressPanel& panel = Open({.NewRank = 5, .PreviousRank = previous, .Level = 1});
        EXPECT_EQ(panel.PlayerPreviousIndex(), previous == 0 ? 0 : 29);
        Animate();
        EXPECT_EQ(Order(panel), std::pair(Consecutive(1, 30), 4)) << previous;
        // Closed before the next round, or Open would find the old panel still open and return at
        // once.
        Tap("Close");
        RunSeconds(0.5);
    }
}

TEST_F(LeaderboardProgressPanelTest, ItCountsDownTheSeasonAndClosesWhenABoardEnds) {
    Nav::Panel()->ChangePanel(LeaderboardProgressPanelParams(Board({.Level = 1})));
    // Waits only until the panel is active, not until it is open, so the text is read as early as
    // it can be seen.
    ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->Owner().ActiveInHierarchy(); }, 3));
    EXPECT_EQ(TextOf("RemainingTimeText"), "Time left: 02:04:09") << "from the first frame it shows";

    // A board made on the spot, not the one shown: the end of a board closes the panel whichever
    // it is.
    Leaderboard board;
    OrvLeaderboardController::LeaderboardExpired.Raise(board);
    RunSeconds(0.5);
    EXPECT_FALSE(Panel() && Panel()->IsOpen());
}

TEST_F(LeaderboardProgressPanelTest, ARowThatIsNotALeagueRowIsSkippedAndNamedByItsBoard) {
    // Created before the panel opens, so that the line logged on the way is counted.
    const LoggedLines log;
    LeaderboardParams board = Board({.NewRank = 5, .PreviousRank = 6, .Level = 1});
    // A row of the base type, put behind the 30 league rows and so at index 30. It is not null,
    // which is why the message ends in false.
    board.LeaderboardEntryData.push_back(std::make_shared<LeaderboardEntryParams>());
    Nav::Panel()->ChangePanel(LeaderboardProgressPanelParams(board));
    ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->IsOpen(); }, 3));
    EXPECT_EQ(log.Count("League leaderboard has an invalid entry at index 30. EnryData is Null: false"), 1);
    Animate();
    EXPECT_EQ(Order(*Panel()), std::pair(Consecutive(1, 30), 4));
}

TEST_F(LeaderboardProgressPanelTest, ARowOpensThePlayersCardOnceTheAnimationIsOver) {
    Open({.Level = 1});
    Animate();
    Tap("Row");
    RunSeconds(0.5);
    const auto overlay = Nav::Overlay()->ActiveParams();
    ASSERT_TRUE(overlay);
    EXPECT_THAT(overlay->ContentType, testing::StartsWith("PlayerInfo"));
}

// A flick sets the rows coasting; a tap then only stops them, and a tap on rows at rest opens the card.
TEST_F(LeaderboardProgressPanelTest, ATapWhileTheRowsCoastOpensNoCard) {
    LeaderboardProgressPanel& panel = Open({.Rows = 60, .NewRank = 30, .PreviousRank = 31, .Level = 1});
    Animate();
    const Vec2 start = Held(Held(Ui::FindWidget("Row")).TapPoint);
    Input::FeedPointerDown(start);
    // Four moves of 30 each, a frame apart, 120 in all; the frames in between give the pointer a
    // speed to release with.
    for (int step = 1; step <= 4; ++step) {
        Input::FeedPointerMove(start - Vec2(0, 30.0f * static_cast<float>(step)));
        RunFrames();
    }
    Input::FeedPointerUp();
    RunFrames();
    // Without this the next tap would prove nothing, as the rows might already be at rest.
    ASSERT_TRUE(panel.Scroller->IsScrolling());
    Tap("Row");
    EXPECT_EQ(Nav::Overlay()->ActiveParams(), nullptr);

    ASSERT_TRUE(RunUntil([&] { return !panel.Scroller->IsScrolling(); }, 5));
    RunSeconds(1);
    Tap("Row");
    RunSeconds(0.5);
    ASSERT_TRUE(Nav::Overlay()->ActiveParams());
}

} // namespace
