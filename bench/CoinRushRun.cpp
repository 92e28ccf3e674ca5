/*
 * Gets from the menu through a short match into a Coin Rush, fills the pitch with its later waves
 * at once, and measures the rush frame by frame while a scripted player plays it. The steps depend
 * on their order: the spawner is fetched only after the rush is under way, and the waves are
 * spawned before the clock starts, so that their cost stays out of the processor time. A rush that
 * is not offered or does not begin ends in an exception, so a returned record always belongs to
 * one that began.
 */
#include "PictureWatch.h"
#include "Runs.h"

#include "coinrush/CoinRushController.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "data/GameConfig.h"
#include "engine/ui/Ui.h"
#include "match/SceneController.h"
#include "playtest/CoinRushPlayer.h"
#include "playtest/Driver.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/Thumb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Bench {

using namespace Engine;
using namespace Game;

namespace {

/// The waves that a rush sends in its time: the first, and one each time the spawn interval has fully passed.
int WavesOfARush() {
    const GameConfig& config = GameConfig::Instance();
    const float interval = config.CrSpawnInterval;
    // A rush of 60 s with an interval of 25 s gives ceil(2.4) = 3 waves, at 0, 25 and 50 s. With
    // 20 s it also gives 3, as a wave due at the very end is not counted. An interval of zero or
    // less would break the division and means one wave.
    return interval > 0.0f ? std::max(static_cast<int>(std::ceil(config.CrMatchDuration / interval)), 1) : 1;
}

} // namespace

// Returns an empty string if the time runs out first. If several names can be tapped in the same
// frame, their order in `names` decides.
std::string FirstTappable(Playtest::Driver& driver, const std::vector<std::string>& names, double seconds) {
    std::string found;
    driver.RunUntil(
        [&] {
            for (const std::string& name : names) {
                const std::optional<Ui::Widget> widget = Ui::FindWidget(name);
                if (widget && widget->TapPoint) {
                    found = name;
                    return true;
                }
            }
            return false;
        },
        seconds);
    return found;
}

MatchRecord PlayCoinRush(Playtest::Driver& driver, std::uint64_t seed) {
    Expect(driver, "tap Play");
    Expect(driver, "kickoff");
    Expect(driver, "goal home");
    Expect(driver, "until GameOverPanel 30");
    // A completed level first announces what it unlocked, an item at a time.
    std::string next;
    while ((next = FirstTappable(driver, {"Use", "CoinRush"}, 20)) == "Use")
        Expect(driver, "tap Use");
    if (next != "CoinRush")
        throw std::runtime_error("the result offers no Coin Rush");
    Expect(driver, "tap CoinRush");
    if (!driver.RunUntil([] { return Playtest::CoinRushPlayer::IsUnderWay(); }, KickOffWaitSeconds))
        throw std::runtime_error("the Coin Rush has not begun");

    CoinRush::CoinRushSpawnController& spawner = *SceneController::Instance()->CoinRushController()->SpawnController;
    const int waveSize = std::max<int>(GameConfig::Instance().CrWaveBotCount, 1);
    // The later waves each take a part of the pitch of their own, as they would come in turn.
    const std::array<std::pair<Vec2, Vec2>, 4> areas = {{{{-0.8f, 0.0f}, {0.3f, 1.0f}},
                                                         {{0.0f, 0.8f}, {0.3f, 1.0f}},
                                                         {{-0.8f, 0.0f}, {-1.0f, -0.3f}},
                                                         {{0.0f, 0.8f}, {-1.0f, -0.3f}}}};
    // Starts at 1, as the rush sends its first wave itself. A fifth later wave would take the
    // first area again.
    for (int wave = 1; wave < WavesOfARush(); ++wave) {
        const auto& [horizontal, vertical] = areas[static_cast<size_t>(wave - 1) % areas.size()];
        spawner.SpawnWave(waveSize, horizontal, vertical);
    }

    MatchRecord record;
    record.Seed = seed;
    record.Bots = static_cast<int>(spawner.Bots().size());
    Playtest::Thumb thumb;
    std::unique_ptr<Playtest::ScriptedPlayer> player = Playtest::ScriptedPlayer::ForPlayUnderWay();
    const int longest = static_cast<int>(LongestMatchSeconds / Playtest::Driver::FrameSeconds);
    const double startedAt = ProcessorSeconds();
    int frames = 0;
    while (player && !player->HasPlayEnded() && frames < longest) {
        player->Act(thumb);
        TimedFrame(driver, record);
        ++frames;
        // Asked again after the frame, which may have ended the rush and with it the character to
        // look at.
        if (Playtest::CoinRushPlayer::IsUnderWay())
            LookThroughCamera(nullptr, &SceneController::Instance()->CoinRushController()->Player()->Owner(),
                              record.Picture);
    }
    record.ProcessorSeconds = ProcessorSeconds() - startedAt;
    record.PlayedSeconds = frames * Playtest::Driver::FrameSeconds;
    // Without a player the loop never ran, so the record stays at zero frames and not ended.
    record.Ended = player && player->HasPlayEnded();
    if (player)
        record.HomeScore = player->Score().AsInt().value_or(0);
    return record;
}

} // namespace Bench
