/*
 * Feeds test rows to the league leaderboard list and checks what its cell views show, then checks
 * the countdown text by itself. Initialize adds null entries to the caller's own vector as zone
 * separators, so from then on an index counts separators too. Cell views are bound, moved and
 * reused during frames, so the tests run some after new data or a new scroll offset before they
 * look at cells.
 */
#include "content/ui/views/LeagueViewsLayout.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "leagues/views/LeaderboardCellView.h"
#include "leagues/views/LeaderboardScrollerElement.h"
#include "leagues/views/LeagueCountdown.h"
#include "support/UiTest.h"
#include "ui/elements/ButtonElement.h"

#include <algorithm>
#include <limits>

using namespace Engine;
using namespace Game;

namespace {

using Rows = LeaderboardScrollerElement::Rows;

/// The player has id 0, as before any handshake.
Rows MakeRows(int count, int playerIndex) {
    // Rows come out already ranked: with count 30, index 0 gets rank 1 and score 30, and index 29
    // gets rank 30 and score 1.
    Rows rows;
    for (int index = 0; index < count; ++index) {
        auto row = std::make_shared<LeagueEntryData>();
        row->PlayerId = index == playerIndex ? 0 : 1000 + index;
        row->PlayerName = "P" + std::to_string(index + 1);
        row->PlayerRank = static_cast<std::uint32_t>(index + 1);
        row->PlayerScore = static_cast<float>(count - index);
        rows.push_back(std::move(row));
    }
    return rows;
}

// A null row is a separator, so this has to read the vector after Initialize has worked on it;
// before that it finds none.
std::vector<int> SeparatorIndices(const Rows& rows) {
    std::vector<int> indices;
    for (size_t index = 0; index < rows.size(); ++index) {
        if (!rows[index])
            indices.push_back(static_cast<int>(index));
    }
    return indices;
}

class LeagueListTest : public UiTest {
protected:
    LeagueListTest() : List(AddLeagueList(AddRect(Root, "Host", {0, 0}, {900, 1200}))) { RunFrames(); }

    int CellCount() const { return static_cast<int>(Root.GetAllInChildren<LeaderboardCellView>(Search::All).size()); }

    LeaderboardScrollerElement& List;
};

TEST_F(LeagueListTest, ZoneSeparatorsMarkTheLastPromotedAndTheFirstRelegatedRank) {
    // With zones 10 and 25, ranks 1 to 10 fill indices 0 to 9, so the first separator takes index
    // 10 and pushes the player from 12 to 13. The second lies behind the player and leaves that
    // index alone. Promotion 30 would put a separator after the last row, so none is added.
    struct Case {
        bool League;
        int Promotion, Relegation;
        std::vector<int> Separators;
        int PlayerIndex;
    };
    // 30 rows with the player at index 12.
    const Case cases[] = {
        {true, 10, 25, {10, 25}, 13}, {true, 10, -1, {10}, 13},
        {true, 30, -1, {}, 12},       {true, 0, 0, {}, 12}, // the server's way of saying that there is no zone
        {true, -1, 20, {20}, 12},     {false, 10, 25, {}, 12},
    };
    for (const Case& test : cases) {
        Rows rows = MakeRows(30, 12);
        List.Initialize(rows, 12, test.League, test.Promotion, test.Relegation, true, true);
        EXPECT_EQ(SeparatorIndices(rows), test.Separators) << test.Promotion << " " << test.Relegation;
        EXPECT_EQ(List.RowCount(), static_cast<int>(30 + test.Separators.size()));
        EXPECT_EQ(List.PlayerIndex(), test.PlayerIndex);
        EXPECT_EQ(rows[static_cast<size_t>(List.PlayerIndex())]->PlayerId, 0);
    }
}

TEST_F(LeagueListTest, TheEndsOfTheListScrollToTheEnds) {
    Rows rows = MakeRows(30, 12);
    List.Initialize(rows, 12, true, 10, 25, true, true);
    EXPECT_EQ(List.IndexToPercentage(5), 0.0f);
    EXPECT_EQ(List.IndexToPercentage(27), 1.0f);
    const float middle = List.IndexToPercentage(16);
    EXPECT_GT(middle, 0.0f);
    EXPECT_LT(middle, 1.0f);
}

TEST_F(LeagueListTest, TenThousandRowsScrollWithTheRowViewsOfOneScreen) {
    Rows rows = MakeRows(10'000, 5'000);
    List.Initialize(rows, 5'000, false, -1, -1, true, true);
    RunFrames(2);
    const int onScreen = CellCount();
    EXPECT_GT(onScreen, 5);
    EXPECT_LT(onScreen, 15);

    ScrollView& scroll = *List.ScrollRect;
    int most = 0;
    // Three hundred steps over 10,000 rows move about 33 rows at a time, more than the 14 that may
    // be on screen, so each step replaces the whole set of rows in view. The step needs a
    // MaxOffset above zero, or the offset would not grow and the loop would not end.
    for (float offset = 0; offset <= scroll.MaxOffset(); offset += scroll.MaxOffset() / 300) {
        scroll.SetOffset(offset);
        RunFrames();
        most = std::max(most, CellCount());
    }
    EXPECT_LE(most, onScreen + 2);
    // Rows still show what they stand for after all that recycling.
    scroll.SetOffset(scroll.MaxOffset());
    RunFrames();
    const LeaderboardCellView* last = List.GetCellAtIndex(9'999);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->RankText->Text(), "10000.");
    EXPECT_EQ(List.PlayerCellView(), nullptr);
}

TEST_F(LeagueListTest, ARowShowsItsPlayerAndItsNumbers) {
    Rows rows = MakeRows(8, 1);
    rows[0]->PlayerScore = 123456;
    rows[0]->RankReward = 2500;
    rows[1]->RankReward = 0;
    List.Initialize(rows, 1, false, -1, -1, true, true);
    RunFrames();
    const LeaderboardCellView& rival = *List.GetCellAtIndex(0);
    const LeaderboardCellView& own = *List.GetCellAtIndex(1);
    EXPECT_EQ(rival.RankText->Text(), "1.");
    EXPECT_EQ(rival.ScoreText->Text(), "123456");
    // Six digits take the long-number size, while the player's score, 8 - 1 = 7, keeps the normal
    // one. The prize is grouped by thousands but the score is not, and a reward of 0 hides the
    // prize's container.
    EXPECT_EQ(rival.ScoreText->FontSize(), rival.LongNumberFontSize);
    EXPECT_EQ(rival.PrizeText->Text(), "2,500");
    EXPECT_TRUE(rival.PrizeContainer->ActiveSelf());
    EXPECT_EQ(own.ScoreText->FontSize(), own.NumberFontSize);
    EXPECT_FALSE(own.PrizeContainer->ActiveSelf());
    EXPECT_FALSE(rival.IsPlayer);
    EXPECT_TRUE(own.IsPlayer);
    EXPECT_EQ(own.BackgroundImage->Tint(), own.GreenBackground);
    EXPECT_EQ(rival.BackgroundImage->Tint(), rival.WhiteBackground);
}

TEST_F(LeagueListTest, AScoreNoWholeNumberHoldsShowsWithinOne) {
    Rows rows = MakeRows(3, 2);
    // Converting NaN or a float beyond the integer's range is undefined in C++, so both need
    // handling before the conversion: about 3.4e38 becomes the largest signed 64-bit number, and
    // NaN becomes 0.
    rows[0]->PlayerScore = std::numeric_limits<float>::max();
    rows[1]->PlayerScore = std::numeric_limits<float>::quiet_NaN();
    List.Initialize(rows, 2, false, -1, -1, true, true);
    RunFrames();
    EXPECT_EQ(List.GetCellAtIndex(0)->ScoreText->Text(), "9223372036854775807");
    EXPECT_EQ(List.GetCellAtIndex(1)->ScoreText->Text(), "0");
}

TEST_F(LeagueListTest, TheOwnRowIsPinnedToTheEdgeItIsScrolledPast) {
    Rows rows = MakeRows(100, 50);
    List.Initialize(rows, 50, false, -1, -1, true, true);
    List.InitPlayerCellClone();
    RunFrames(2);
    const SceneObject& copy = List.PlayerCellClone()->Owner();
    const Rect list = List.RectTransform().WorldRect();
    EXPECT_FALSE(copy.ActiveSelf()) << "the row itself is in sight";

    ScrollView& scroll = *List.ScrollRect;
    // Offsets grow downwards, so this one puts the top of row 50 at the list's top edge. Less the
    // list's height plus 0.3 of a cell, 30% of the row still shows at the bottom; plus 0.7 of a
    // cell, 30% still shows at the top. A row cut that far already counts as scrolled past.
    const float rowOffset = (List.CellHeight + List.Spacing()) * 50;
    scroll.SetOffset(rowOffset - list.Height() + List.CellHeight * 0.3f); // just below the bottom edge
    RunFrames();
    ASSERT_TRUE(copy.ActiveSelf());
    EXPECT_NEAR(copy.Position().y, list.Min.y + List.CellHeight / 2, 1.0f);
    EXPECT_EQ(List.PlayerCellClone()->NameText->Text(), "P51");

    scroll.SetOffset(rowOffset + List.CellHeight * 0.7f); // just above the top edge
    RunFrames();
    ASSERT_TRUE(copy.ActiveSelf());
    EXPECT_NEAR(copy.Position().y, list.Max.y - List.CellHeight / 2, 1.0f);

    List.SetSnappingEnabled(false);
    EXPECT_FALSE(copy.ActiveSelf());
}

TEST_F(LeagueListTest, AFrozenListKeepsItsRowsInPlaceAndTheirButtonsStill) {
    Rows rows = MakeRows(40, 20);
    List.Initialize(rows, 20, false, -1, -1, true, true);
    RunFrames(2);
    List.Enable(false);
    RunSeconds(0.1);
    LeaderboardCellView& cell = *List.GetCellAtIndex(20);
    const Vec3 before = cell.Owner().Position();
    EXPECT_FALSE(cell.Button->IsInteractable());
    EXPECT_FALSE(List.ScrollRect->Enabled());

    // Moved by hand, as an animation does, it stays where it was put.
    auto& rect = cell.RectTransform();
    // Two frames are enough for a running layout to pull the row back, as the end of the test
    // shows, so a shift that survives them proves that the frozen list writes no positions.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, 50));
    RunFrames(2);
    EXPECT_NEAR(cell.Owner().Position().y, before.y + 50, 0.01f);

    List.Enable(true);
    RunFrames(2);
    EXPECT_TRUE(cell.Button->IsInteractable());
    EXPECT_NEAR(cell.Owner().Position().y, before.y, 0.01f) << "back in the layout";
}

using LeagueCountdownTest = EngineTest;

TEST_F(LeagueCountdownTest, DaysAndHoursThenTheLastDaysClock) {
    Localization::SetLanguageCode("en");
    struct Case {
        TimeSpan Left;
        std::string Text;
    };
    // From a day up, the label is left out and minutes are cut off, not rounded: 5 hours 59 reads
    // 5h. Below that a clock follows the label, without hours once less than one is left, and a
    // negative time stops at zero.
    const Case cases[] = {
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(59), "2d 5h"},
        {TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(5), "Left: 03:04:05"},
        {TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(9), "Left: 04:09"},
        {TimeSpan::FromSeconds(7), "Left: 00:07"},
        {TimeSpan::FromSeconds(-30), "Left: 00:00"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(LeagueCountdownText(test.Left, "Left"), test.Text);
}

} // namespace
