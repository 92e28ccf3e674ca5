#include "Runs.h"
#include "SlowSyncs.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "playtest/MatchPlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace Bench {

using namespace Engine;

namespace {

/// Of the menu left alone: past the first of the stats' saves every 15 seconds, and the stand-ins' own.
constexpr double IdleSeconds = 20;
/// After the tap on a pack: the sheet's answer, the grant and its confirmation.
constexpr double PurchaseSeconds = 5;
/// How long a moment waits for a button that it means to tap.
constexpr double ButtonWaitSeconds = 5;
/// Far more items than one level unlocks.
constexpr int MostUnlocks = 10;

/// Draws and times the frames of one moment at a time, with the syncs that it makes.
class Moments {
public:
    Moments(Playtest::Driver& driver, MatchRecord& record) : _driver(driver), _record(record) {}

    /// Counts from `since`, which is now unless told.
    void Begin(std::string name, std::optional<SlowSyncs::Counts> since = std::nullopt) {
        _moment = {.Name = std::move(name)};
        _before = since.value_or(SlowSyncs::Counted());
        if (since)
            return;
        SlowSyncs::TakeSynced();
    }

    void End() {
        const SlowSyncs::Counts after = SlowSyncs::Counted();
        _moment.Syncs = after.OnFrames - _before.OnFrames;
        _moment.OtherSyncs = after.Elsewhere - _before.Elsewhere;
        if (std::vector<std::string> synced = SlowSyncs::TakeSynced(); !synced.empty())
            _moment.Synced.push_back("untimed: " + Text::Join(synced, ", "));
        _record.SaveMoments.push_back(std::move(_moment));
    }

    void Frame() {
        TimedFrame(_driver, _record);
        const double took = _record.FrameMilliseconds.back();
        ++_moment.Frames;
        if (took > _moment.LongestFrame)
            _moment.LongestAt = _moment.Frames;
        _moment.LongestFrame = std::max(_moment.LongestFrame, took);
        if (std::vector<std::string> synced = SlowSyncs::TakeSynced(); !synced.empty())
            _moment.Synced.push_back(
                fmt::format("frame {} ({:.0f} ms): {}", _moment.Frames, took, Text::Join(synced, ", ")));
    }

    /// Timed frames until `condition` holds or `seconds` of the game's clock have passed; whether it came.
    bool FramesUntil(const std::function<bool()>& condition, double seconds) {
        for (int frame = 0; frame * Playtest::Driver::FrameSeconds < seconds; ++frame) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }

    void Frames(double seconds) {
        FramesUntil([] { return false; }, seconds);
    }

    /// Taps the widget through the pointer once it can be tapped, timing each frame from the press on. Throws when it
    /// does not come: the moment would not be the one it says.
    void Tap(const std::string& name) {
        std::optional<Vec2> point;
        if (!FramesUntil([&] { return (point = Tappable(name)).has_value(); }, ButtonWaitSeconds) || !point)
            throw std::runtime_error(name + " never came to be tapped");
        Input::FeedPointerDown(*point);
        for (int frame = 0; frame < FramesPerTap; ++frame) {
            if (frame == 1)
                Input::FeedPointerUp();
            Frame();
        }
    }

    static std::optional<Vec2> Tappable(const std::string& name) {
        const std::optional<Ui::Widget> widget = Ui::FindWidget(name);
        return widget ? widget->TapPoint : std::nullopt;
    }

private:
    Playtest::Driver& _driver;
    MatchRecord& _record;
    SaveMoment _moment;
    SlowSyncs::Counts _before;
};

} // namespace

MatchRecord WatchSaves(Playtest::Driver& driver, std::uint64_t seed, int syncMilliseconds) {
    MatchRecord record;
    record.Seed = seed;
    record.SyncMilliseconds = syncMilliseconds;
    Moments moments(driver, record);
    // What the start synced, before any frame is timed here; then the menu's entrance, which paints its pictures.
    moments.Begin("the start", SlowSyncs::Counts{});
    moments.End();
    for (int frame = 0; frame < FramesPerTap; ++frame)
        DrawFrame(driver);

    moments.Begin("the menu left alone");
    moments.Frames(IdleSeconds);
    moments.End();

    moments.Tap("Shop");
    moments.Begin("a purchase");
    moments.Tap("CoinPack1");
    moments.Frames(PurchaseSeconds);
    moments.End();
    while (Moments::Tappable("Close"))
        moments.Tap("Close");

    moments.Tap("Play");
    if (!driver.RunUntil([] { return Playtest::MatchPlayer::IsUnderWay(); }, KickOffWaitSeconds))
        throw std::runtime_error("play has not begun");
    Expect(driver, "goal home");
    moments.Begin("a match's end");
    // The result, after the league's progress and whatever a completed level announces, an item at a time; then home.
    const auto waiting = [] { return Moments::Tappable("Use") || Moments::Tappable("Close"); };
    moments.FramesUntil([&] { return waiting() || Moments::Tappable("Home"); }, KickOffWaitSeconds);
    for (int step = 0; step < MostUnlocks && waiting(); ++step)
        moments.Tap(Moments::Tappable("Use") ? "Use" : "Close");
    moments.Tap("Home");
    moments.FramesUntil([] { return Moments::Tappable("Play").has_value(); }, KickOffWaitSeconds);
    moments.End();
    return record;
}

} // namespace Bench
