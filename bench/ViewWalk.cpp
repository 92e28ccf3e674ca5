#include "Runs.h"

#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "playtest/MatchPlayer.h"

#include <fmt/core.h>

#include <functional>
#include <optional>

namespace Bench {

using namespace Engine;

namespace {

/// Milliseconds: a frame of a view that is kept, with the views that were open for it.
constexpr double SlowViewFrame = 50;

/// How long a walk through the views waits for a button that it means to tap.
constexpr double ButtonWaitSeconds = 3;

/// Far more items than one level unlocks.
constexpr int MostUnlocks = 10;

/// Draws and times frames, keeping the slowest and the views that were open for it.
class ViewWalk {
public:
    ViewWalk(Playtest::Driver& driver, MatchRecord& record) : _driver(driver), _record(record) {}

    void Frame() {
        TimedFrame(_driver, _record);
        const double took = _record.FrameMilliseconds.back();
        if (took > SlowViewFrame)
            _record.SlowViews.push_back(
                fmt::format("{:.0f} ms at frame {} ({})", took, _record.FrameMilliseconds.size() - 1, OpenViews()));
    }

    /// Draws frames until `condition` holds or `seconds` of the game's clock have passed; whether it came.
    bool FramesUntil(const std::function<bool()>& condition, double seconds) {
        for (int frame = 0; frame * Playtest::Driver::FrameSeconds < seconds; ++frame) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }

    /// Taps the widget through the pointer once it can be tapped, drawing each frame from the press on; false, with
    /// the name kept among those never reached, when it does not come.
    bool Tap(const std::string& name) {
        std::optional<Vec2> point;
        if (!FramesUntil([&] { return (point = Tappable(name)).has_value(); }, ButtonWaitSeconds) || !point) {
            _record.Unreached.push_back(name);
            return false;
        }
        Input::FeedPointerDown(*point);
        for (int frame = 0; frame < FramesPerTap; ++frame) {
            if (frame == 1)
                Input::FeedPointerUp();
            Frame();
        }
        return true;
    }

    void Command(const std::string& command) { Expect(_driver, command); }

    static std::optional<Vec2> Tappable(const std::string& name) {
        const std::optional<Ui::Widget> widget = Ui::FindWidget(name);
        return widget ? widget->TapPoint : std::nullopt;
    }

private:
    std::string OpenViews() {
        const Json ui = _driver.Execute("ui");
        std::string views;
        for (const char* layer : {"panel", "popup", "overlay"}) {
            if (const std::optional<std::string> view = ui[layer].AsString())
                views += (views.empty() ? "" : ", ") + *view;
        }
        return views;
    }

    Playtest::Driver& _driver;
    MatchRecord& _record;
};

} // namespace

MatchRecord WalkViews(Playtest::Driver& driver, std::uint64_t seed) {
    MatchRecord record;
    record.Seed = seed;
    ViewWalk walk(driver, record);
    // The menu's own entrance and first pictures.
    for (int frame = 0; frame < FramesPerTap; ++frame)
        walk.Frame();
    for (const char* name : {"Quests",    "Close",    "League", "GlobalTab", "RegionalTab", "Close",    "Upgrades",
                             "Close",     "Shop",     "Close",  "NoAds",     "Close",       "Settings", "Settings",
                             "Customize", "Uniforms", "Balls",  "Fields",    "VIP",         "Hats",     "Close"})
        walk.Tap(name);
    for (const char* scorer : {"goal home", "goal away"}) {
        if (!walk.Tap("Play"))
            break;
        walk.FramesUntil([] { return Playtest::MatchPlayer::IsUnderWay(); }, KickOffWaitSeconds);
        walk.Command(scorer);
        // The result, after the league's progress and whatever a completed level announces, an item at a time.
        const auto waiting = [] { return ViewWalk::Tappable("Use") || ViewWalk::Tappable("Close"); };
        walk.FramesUntil([&] { return waiting() || ViewWalk::Tappable("Home"); }, KickOffWaitSeconds);
        for (int step = 0; step < MostUnlocks && waiting(); ++step)
            walk.Tap(ViewWalk::Tappable("Use") ? "Use" : "Close");
        if (ViewWalk::Tappable("Multiply"))
            walk.Tap("Multiply");
        walk.FramesUntil([] { return ViewWalk::Tappable("Home").has_value(); }, KickOffWaitSeconds);
        walk.Tap("Home");
    }
    return record;
}

} // namespace Bench
