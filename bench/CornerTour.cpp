#include "PictureWatch.h"
#include "Runs.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"
#include "characters/input/PlayerController.h"
#include "content/pitch/PlayingArea.h"
#include "engine/scene/SceneObject.h"
#include "match/GameFieldBehaviour.h"
#include "match/MatchController.h"
#include "playtest/Driver.h"
#include "playtest/MatchPlayer.h"
#include "playtest/Thumb.h"

#include <array>
#include <stdexcept>

namespace Bench {

using namespace Engine;
using namespace Game;

namespace {

/// Of the playing area's half-size from its middle: left and right as the camera sees them, the player's own half
/// first.
constexpr std::array<Vec2, 4> Flags = {{{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};

/// This close, the boards stop the character short of the flag.
constexpr float AtTheFlag = 2.0f;
constexpr double HoldSeconds = 2.0;
/// Past this the run goes on to the next flag, should the way be blocked.
constexpr double LongestRunSeconds = 15.0;

Vec3 FlagAt(Vec2 share) {
    const std::optional<Rect> area = PlayingArea();
    if (!area)
        throw std::runtime_error("the scene has no pitch");
    const Vec2 flag = area->Center() + share * area->Size() * 0.5f;
    return {flag.x, 0.0f, flag.y};
}

void WaitForPlay(Playtest::Driver& driver) {
    if (!driver.RunUntil([] { return Playtest::MatchPlayer::IsUnderWay(); }, KickOffWaitSeconds))
        throw std::runtime_error("play has not begun");
}

/// From a match's end, through what its result brings, to the kick-off of the next.
void PlayTheNextMatch(Playtest::Driver& driver) {
    std::string next;
    for (int step = 0; step < 10 && (next = FirstTappable(driver, {"Continue", "Use", "Close"}, 30)) != "Continue";
         ++step) {
        if (next.empty())
            throw std::runtime_error("the result offers no next match");
        Expect(driver, "tap " + next);
    }
    Expect(driver, "tap Continue");
    WaitForPlay(driver);
}

} // namespace

MatchRecord TourCorners(Playtest::Driver& driver, std::uint64_t seed) {
    Expect(driver, "tap Play");
    WaitForPlay(driver);

    MatchRecord record;
    record.Seed = seed;
    Playtest::Thumb thumb;
    const double startedAt = ProcessorSeconds();
    int frames = 0;
    for (const Vec2& share : Flags) {
        double running = 0, held = 0;
        while (held < HoldSeconds && running < LongestRunSeconds) {
            Ref<MatchController> match = CurrentMatch();
            if (!match || match->State == GameState::Over) {
                // The first goal ends a match, and the opponents score while the player is away at a flag.
                thumb.Lift();
                PlayTheNextMatch(driver);
                continue;
            }
            const Ref<CharacterBehaviour> human = match->PlayerController().GetPlayer();
            const bool underWay = Playtest::MatchPlayer::IsUnderWay() && human;
            if (underWay) {
                // Held on into the corner, as a player who waits there does.
                const Vec3 toFlag = Math::Flat(FlagAt(share) - human->Owner().Position());
                thumb.Steer(toFlag);
                running += Playtest::Driver::FrameSeconds;
                if (glm::length(toFlag) < AtTheFlag * match->GameField->Scale().x)
                    held += Playtest::Driver::FrameSeconds;
            } else {
                thumb.Lift();
            }
            driver.RunFrame();
            ++frames;
            if (underWay && Playtest::MatchPlayer::IsUnderWay())
                LookThroughCamera(nullptr, &human->Owner(), record.Picture);
        }
        record.CornersHeld += held >= HoldSeconds ? 1 : 0;
    }
    record.ProcessorSeconds = ProcessorSeconds() - startedAt;
    record.PlayedSeconds = frames * Playtest::Driver::FrameSeconds;
    return record;
}

} // namespace Bench
