#include "support/GameRun.h"
#include "support/Held.h"
#include "window/VirtualDisplay.h"
#include "window/WindowedGame.h"

#include <chrono>
#include <fmt/chrono.h>
#include <thread>

using Engine::Json;
using Point = VirtualDisplay::Point;
using namespace std::chrono_literals;

namespace {

/// Room around the window, which keeps its size.
constexpr int ScreenWidth = 720;
constexpr int ScreenHeight = 1280;
const std::string WindowSize = "540x960";

/// How long the test ad runs before its video pays, with a margin.
constexpr auto VideoLength = 5.5s;

/// Only there so that a game that never gets there cannot hang the test.
constexpr auto Patience = 60s;

/// Looks every tenth of a second until the condition holds; false when it does not within `Patience`.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

/// The middle of the topmost tappable widget of that name on the driver's screen, which has the window's size.
Point TapPoint(GameRun& driver, const std::string& name) {
    std::optional<Json> topmost;
    for (const Json& widget : driver.Do("ui")["widgets"].Items()) {
        if (widget["name"].AsString() == name && widget["tappable"].AsBool() == true)
            topmost = widget;
    }
    const Json& rect = Held(topmost)["rect"];
    return {.X = Held(rect[0].AsInt()) + Held(rect[2].AsInt()) / 2,
            .Y = Held(rect[1].AsInt()) + Held(rect[3].AsInt()) / 2};
}

Point operator+(Point corner, Point inside) {
    return {.X = corner.X + inside.X, .Y = corner.Y + inside.Y};
}

// The game itself, in a window, goes from the menu through a rewarded video to its coins by mouse clicks alone, the
// video closed by its cross. The driver, on a screen of the window's size, shows where each click goes.
TEST(WindowScenario, AVideoFromTheMenuPaysItsCoinsByClicksAlone) {
    constexpr float FreeCoins = 1000;
    // Level 4 has the shop on the menu. The free coins were claimed a moment ago, so the shop offers them for a video.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
    const std::int64_t claimedUntil = TicksAtUnixEpoch + (now + 2h).time_since_epoch().count() * 10'000'000;
    const TestProfile::Rows player{{"Level", 4}, {"PremiumShopRewardedTimerEndDate", claimedUntil}};

    TestProfile shadow;
    shadow.Write(player);
    GameRun driver(shadow, {.Now = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now), .Options = {"--size", WindowSize}});
    driver.Do({"service ads player", "until Shop 10", "wait 1"});
    const Point shop = TapPoint(driver, "Shop");
    driver.Do({"tap Shop", "until PremiumShopPopup 5", "wait 1"});
    const Point video = TapPoint(driver, "FreeCoinsVideo");
    driver.Do({"tap FreeCoinsVideo", "wait 1"});
    const Point cross = TapPoint(driver, "Close");
    driver.Do({"wait 5", "tap Close", "wait 1"});
    ASSERT_EQ(shadow.CountCalls("ads", "close"), 1) << "the driver's clicks do not show the way";

    TestProfile profile;
    profile.Write(player);
    VirtualDisplay display(ScreenWidth, ScreenHeight);
    WindowedGame game(profile, display.Name(), {"--size", WindowSize, "--seed", "1"});
    std::optional<Point> corner;
    ASSERT_TRUE(Eventually([&] { return (corner = display.FindWindow("Velotrix")).has_value(); })) << game.Errors();
    const Point window = Held(corner);
    // The banner's turn comes when the menu has long settled, with the video loaded.
    ASSERT_TRUE(Eventually([&] { return profile.CountCalls("ads", "request", "banner") > 0; })) << game.Errors();

    // On a busy machine the shop may still be on its way when the second click comes; then it comes again.
    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
        display.Click(window + shop);
        std::this_thread::sleep_for(1500ms);
        display.Click(window + video);
        std::this_thread::sleep_for(1500ms);
        shown = profile.CountCalls("ads", "show", "rewardedVideo") > 0;
    }
    ASSERT_TRUE(shown) << "the shop's video did not start";
    std::this_thread::sleep_for(VideoLength);
    const int reminders = profile.CountCalls("push", "post");
    display.Click(window + cross);
    ASSERT_TRUE(Eventually([&] { return !profile.Journal("social", "RewardedVideoDetails").empty(); }))
        << "the cross did not close the video";
    EXPECT_EQ(profile.CountCalls("ads", "close"), 1);
    EXPECT_EQ(profile.Journal("social", "RewardedVideoDetails").back()["data"]["Result"].AsString(), "Watched");
    // The coins come with the reminder of the next free ones.
    EXPECT_TRUE(Eventually([&] { return profile.CountCalls("push", "post") > reminders; }));

    EXPECT_EQ(game.Quit(), 0) << game.Errors();
    EXPECT_FLOAT_EQ(profile.Read("CurrencyAmount").AsFloat().value_or(0), FreeCoins);
}

} // namespace
