/*
 * Opens the game over panel with made-up match results and checks the level bar, the coins, the
 * buttons on offer and the events raised. The fixture writes the events into one string, so a
 * comparison covers both which came and in what order. The panel plays its steps over time, so
 * tests advance the clock by set amounts and look between the steps; changing a duration in the
 * panel can move a check into another step.
 */
#include "screens/panels/GameOverPanel.h"

#include "data/PlayerData.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "screens/elements/ArrowBehaviour.h"
#include "screens/elements/LevelBarElement.h"
#include "screens/params/GameOverPanelParams.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class GameOverPanelTest : public ScreenTest {
protected:
    GameOverPanelTest() {
        // Makes a handler that adds a fixed word to the log. The trailing space keeps words apart
        // when several events come in a row.
        const auto note = [this](const char* event) { return [this, event] { Events += event; }; };
        GameOverPanel::HomeButtonClicked.Subscribe(note("home "));
        GameOverPanel::RematchOptionsExpired.Subscribe(note("expired "));
        GameOverPanel::CoinRushButtonClicked.Subscribe(note("rush "));
        // This event alone carries a flag, which tells playing the same match again from going on
        // to the next.
        GameOverPanel::ContinueButtonClicked.Subscribe(
            [this](bool rematch) { Events += rematch ? "rematch " : "next "; });
        LevelBarElement::LevelUp.Subscribe(note("level "));
        // The balance already includes the 120 coins of a win, so the panel counts up from 1,120 -
        // 120 = 1,000.
        PlayerData::Instance().SetCurrencyAmount(1120);
    }

    GameOverPanel& Open(MatchResultType result, int winsBefore) {
        MatchStatistics match;
        match.MatchResult = result;
        match.HomeTeamScore = result == MatchResultType::Win ? 1 : 0;
        match.AwayTeamScore = result == MatchResultType::Lose ? 1 : 0;
        const float coins = result == MatchResultType::Win ? 120 : 0;
        // Closes whatever an earlier call left open, so tests can open one result after another.
        Nav::Panel()->Close();
        return *Nav::Panel()
                    ->Open(GameOverPanelParams("GameOverPanel", match, winsBefore, 7, coins, 0))
                    .As<GameOverPanel>();
    }

    std::string Events;
};

TEST_F(GameOverPanelTest, AWinFillsTheBarThenCountsTheCoinsAndOffersToTripleThem) {
    GameOverPanel& panel = Open(MatchResultType::Win, 1);
    // Two seconds fall in the bar's part of the sequence: the coins have not started counting and
    // no button may show yet.
    RunSeconds(2);
    EXPECT_EQ(TextOf("CoinsText"), "1,000");
    EXPECT_FALSE(Shows("Continue") || Shows("Home") || Shows("Multiply"));
    RunSeconds(2);
    // One win before plus this one makes two of the three that fill the bar.
    EXPECT_FLOAT_EQ(panel.LevelBar->FillImage->FillAmount(), 2.0f / 3);
    EXPECT_EQ(TextOf("CoinsText"), "1,120");

    panel.MultiplyCoinButton->VideoFinished.Raise(RewardedVideoResult::Aborted);
    EXPECT_TRUE(Shows("Multiply"));
    // Tripling adds twice the reward to what was already paid: 1,120 + 2 x 120 = 1,360, while the
    // earned text shows 3 x 120 = 360. The aborted video before it must leave the offer standing.
    panel.MultiplyCoinButton->VideoFinished.Raise(RewardedVideoResult::Watched);
    RunSeconds(2);
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 1360);
    EXPECT_EQ(TextOf("EarnedCoinsText"), "360");
    EXPECT_FALSE(Shows("Multiply"));

    Tap("Continue");
    // One choice shuts out the other at once, so a quick second tap cannot raise a second event.
    EXPECT_FALSE(CanTap("Home"));
    RunSeconds(0.4);
    EXPECT_EQ(Events, "next ");
}

TEST_F(GameOverPanelTest, TheMarkerRidesTheEndOfTheFillAndStartsTheNextLevelAtTheLeft) {
    GameOverPanel& panel = Open(MatchResultType::Win, 2);
    ASSERT_FALSE(panel.ArrowBehaviours.empty());
    const ArrowBehaviour& arrow = *panel.ArrowBehaviours.front();
    EXPECT_FALSE(arrow.ArrowCoroutine.empty()) << "a key of its own";
    const auto markerX = [&] { return arrow.Marker->AnchoredPosition().x; };
    const auto expected = [&] { return panel.LevelBar->ArrowPos() + arrow.OffsetArrow; };
    const float width = panel.LevelBar->FillImage->Area().Width();

    RunFrames(2);
    EXPECT_FLOAT_EQ(markerX(), expected()) << "two of three wins";
    RunSeconds(1.4);
    const float halfway = panel.LevelBar->FillImage->FillAmount();
    // Makes sure the sample was taken while the bar was filling; otherwise the check of the moving
    // marker would prove nothing.
    ASSERT_GT(halfway, 2.0f / 3);
    ASSERT_LT(halfway, 1.0f);
    EXPECT_NEAR(markerX(), expected(), width * 0.03f) << "it follows while the bar fills";

    RunSeconds(1);
    EXPECT_EQ(Events, "level ");
    // The third win completes the level, so the bar empties for the next one and the marker must
    // go back with it.
    EXPECT_FLOAT_EQ(panel.LevelBar->FillImage->FillAmount(), 0);
    EXPECT_FLOAT_EQ(markerX(), expected()) << "back at the start of the next level";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(markerX(), expected()) << "and it no longer moves";
}

TEST_F(GameOverPanelTest, AfterALevelUpTheWayOnWaitsForItsPopup) {
    struct Case {
        const char* Settings;
        int WinsBefore;
        int NewLevel;
        const char* WayOn;
        const char* Raises;
    };
    // Each row completes a level, with the third or the sixth win, and differs in the button that
    // then leads on. The settings and the level have to be in place before the panel opens.
    for (const Case& test : {Case{"{}", 2, 3, "Continue", "next "}, Case{"{}", 5, 8, "Home", "home "},
                             Case{R"({"crEnabled": true})", 2, 8, "CoinRush", "rush "}}) {
        UseRemoteSettings(test.Settings);
        PlayerData::Instance().SetLevel(test.NewLevel);
        Open(MatchResultType::Win, test.WinsBefore);
        RunSeconds(3);
        // Taking the log and emptying it in one step lets the next check see only what came later.
        EXPECT_EQ(std::exchange(Events, ""), "level ");
        EXPECT_FALSE(Shows("Continue") || Shows("Multiply"));

        // No popup is opened here; the event with its name is enough to release the buttons.
        Nav::Popup()->Closed.Raise("LootBoxPopup");
        RunSeconds(0.5);
        EXPECT_TRUE(Shows("Multiply"));
        Tap(test.WayOn);
        RunSeconds(0.4);
        EXPECT_EQ(std::exchange(Events, ""), test.Raises);
    }
}

TEST_F(GameOverPanelTest, TurningARematchDownTakesTheSliceBeforeMovingOn) {
    for (const auto& [button, event] : {std::pair{"Home", "home "}, std::pair{"Continue", "next "}}) {
        GameOverPanel& panel = Open(MatchResultType::Lose, 2);
        // Read before any time passes, as the colour the fill must return to after the win at
        // stake has been shown in another one.
        const Color resting = panel.LevelBar->FillImageMask->Tint();
        RunSeconds(2.6);
        EXPECT_TRUE(Shows("Rematch"));
        EXPECT_FALSE(Shows("Continue"));
        EXPECT_NE(panel.LevelBar->FillImage->Tint(), resting);
        RunSeconds(1);

        Tap(button);
        RunSeconds(2.2);
        // The two checks, half a second apart, prove the order: the offer expires first, and the
        // chosen way on follows after the slice is gone. The bar then drops from 2/3 to 1/3.
        EXPECT_EQ(std::exchange(Events, ""), "expired ");
        RunSeconds(0.5);
        EXPECT_EQ(std::exchange(Events, ""), event);
        EXPECT_FLOAT_EQ(panel.LevelBar->FillImage->FillAmount(), 1.0f / 3);
        EXPECT_EQ(panel.LevelBar->FillImage->Tint(), resting);
    }
}

TEST_F(GameOverPanelTest, AnOfferThatRanOutIsNotPaidForTwice) {
    GameOverPanel& panel = Open(MatchResultType::Draw, 2);
    // Stands in for waiting out the countdown. The four seconds let the slice be taken, so that
    // Continue has only to move on, without a second animation.
    RewardedButtonWithFillElement::CountDownFinished.Raise();
    RunSeconds(4);
    EXPECT_FALSE(Shows("Rematch"));
    Tap("Continue");
    RunSeconds(0.4);
    EXPECT_THAT(Events, testing::HasSubstr("next "));
    EXPECT_FALSE(panel.LevelBar->IsAnimating());
}

TEST_F(GameOverPanelTest, TheRematchVideoGivesTheWinBack) {
    // The state after the loss, 2 - 1 = 1; the watched video must bring it back to 2.
    PlayerData::Instance().SetWinCountAtCurrentLevel(1);
    Open(MatchResultType::Lose, 2).RematchButton->VideoFinished.Raise(RewardedVideoResult::Watched);
    EXPECT_EQ(PlayerData::Instance().WinCountAtCurrentLevel(), 2);
    EXPECT_EQ(Events, "rematch ");

    // Its delayed continue button must not turn up on the next result.
    Open(MatchResultType::Win, 2);
    RunSeconds(4);
    // This win completes the level, so its own Continue waits for the popup; one that shows here
    // could only come from the earlier loss.
    EXPECT_FALSE(Shows("Continue"));
}

TEST_F(GameOverPanelTest, WithNoWinToLoseThereIsNoOffer) {
    Open(MatchResultType::Lose, 0);
    RunSeconds(0.5);
    EXPECT_FALSE(Shows("Rematch"));
    // With nothing at stake, Continue is ready within half a second instead of being held back
    // behind an offer.
    EXPECT_TRUE(CanTap("Continue"));
    Tap("Home");
    RunSeconds(0.4);
    EXPECT_EQ(Events, "home ");
}

TEST_F(GameOverPanelTest, ReopeningShowsTheFinalStateAtOnce) {
    PlayerData::Instance().SetLevel(7);
    PlayerData::Instance().SetWinCountAtCurrentLevel(1);
    GameOverPanel& panel = Open(MatchResultType::Win, 0);
    RunSeconds(3);
    // The record is taken after the sequence has run, so opening with it must skip the animations:
    // half a second is enough here, against the three seconds above.
    const SharedPanelParams record = panel.GetParameters();
    Nav::Panel()->Close();
    Nav::Panel()->Open(record);
    RunSeconds(0.5);
    EXPECT_TRUE(CanTap("Continue"));
    EXPECT_EQ(TextOf("CoinsText"), "1,120");
    EXPECT_FLOAT_EQ(panel.LevelBar->FillImage->FillAmount(), 1.0f / 3);
}

} // namespace
