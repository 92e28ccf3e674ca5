#include "coinrush/ui/CoinRushVsElement.h"
#include "coinrush/ui/CoinRushPanel.h"
#include "coinrush/ui/CoinRushPanelParams.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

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

} // namespace
