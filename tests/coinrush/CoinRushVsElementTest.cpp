#include "coinrush/ui/CoinRushVsElement.h"
#include "coinrush/ui/CoinRushPanel.h"
#include "coinrush/ui/CoinRushPanelParams.h"
#include "data/PlayerData.h"
#include "engine/ui/Label.h"
#include "support/Held.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Game;
using namespace Game::CoinRush;
using namespace Orvanta;

namespace {

class CoinRushVsElementTest : public ScreenTest {};

// The finger presses four times; after each press the figure shoots or slides, in turn, and stands again half a second
// later. The bands have left by then, and the play has begun.
TEST_F(CoinRushVsElementTest, TheDemonstrationShootsAndSlidesInTurnAndEndsStanding) {
    std::vector<std::string> clips;
    std::vector<double> times;
    double now = 0;
    int finished = 0;
    auto& panel = *Nav::Panel()->Open(CoinRushPanelParams(TeamData{}, TeamData{})).As<CoinRushPanel>();
    MatchLineupAnimationBehaviour::CountdownFinished.Subscribe(&*panel.VsElement, [&finished] { ++finished; });
    panel.VsElement->PlayerClipChanged.Subscribe(&*panel.VsElement, [&](std::string_view clip) {
        if (!clip.empty() || (!clips.empty() && !clips.back().empty())) {
            clips.emplace_back(clip);
            times.push_back(now);
        }
    });
    for (int frame = 0; frame < 8 * 60; ++frame) {
        RunFrames();
        now += FrameSeconds;
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"ShotAnim", "", "SlideAnim", "", "ShotAnim", "", "SlideAnim", ""}));
    for (std::size_t at = 1; at < times.size(); at += 2)
        EXPECT_NEAR(times[at] - times[at - 1], 0.5, 0.05) << clips[at - 1];
    EXPECT_EQ(finished, 1);
}

// After the bands have slid in (0.5 s) the card holds a second for a player with quests to see, two for anybody else,
// and with the countdown served it then counts 3, 2, 1, a second each, before play.
TEST_F(CoinRushVsElementTest, TheCardHoldsForWhatItShowsAndCountsDownOnlyWhenServed) {
    struct Case {
        int Level;
        const char* Settings;
        double FinishedAt;
        bool QuestsShown;
        std::vector<std::string> Countdown;
    };
    const std::vector<Case> cases{
        {4, R"({"enableQuests": true, "msaCountdownEnabled": false})", 1.5, true, {}},
        {3, R"({"enableQuests": true, "msaCountdownEnabled": false})", 2.5, false, {}},
        {4, R"({"enableQuests": false, "msaCountdownEnabled": false})", 2.5, false, {}},
        {4, R"({"enableQuests": true, "msaCountdownEnabled": true})", 4.5, true, {"3 2", "2 1", "1 0"}},
    };
    auto& panel = *Nav::Panel()->Open(CoinRushPanelParams(TeamData{}, TeamData{})).As<CoinRushPanel>();
    CoinRushVsElement& card = *panel.VsElement;
    double now = 0;
    std::optional<double> finishedAt;
    std::vector<std::string> countdown;
    MatchLineupAnimationBehaviour::CountdownFinished.Subscribe(&card, [&] { finishedAt = now; });
    MatchLineupAnimationBehaviour::CountdownIterated.Subscribe(
        &card, [&](int left) { countdown.push_back(card.MiddleAreaText->Text() + " " + std::to_string(left)); });
    for (const Case& test : cases) {
        // Each run begins when the card is shown again, with the settings and level of its case.
        RunSeconds(8);
        card.Owner().SetActive(false);
        UseRemoteSettings(test.Settings);
        PlayerData::Instance().SetLevel(test.Level);
        finishedAt.reset();
        countdown.clear();
        now = 0;
        card.Owner().SetActive(true);
        bool questsShown = false;
        while (now < 7) {
            RunFrames();
            now += FrameSeconds;
            questsShown = questsShown || card.QuestContainer->ActiveSelf();
        }
        ASSERT_TRUE(finishedAt) << test.Settings;
        EXPECT_NEAR(Held(finishedAt), test.FinishedAt, 0.05) << test.Level << test.Settings;
        EXPECT_EQ(questsShown, test.QuestsShown) << test.Level << test.Settings;
        EXPECT_EQ(countdown, test.Countdown) << test.Settings;
    }
}

} // namespace
