#pragma once

#include "MatchBench.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Playtest {
class Driver;
} // namespace Playtest

namespace StandIns {
class LoopbackServer;
} // namespace StandIns

/// What the benchmark's runs share: their waits, and drawing and timing a frame as the game's window would.
namespace Bench {

constexpr double KickOffWaitSeconds = 30;
constexpr double LongestMatchSeconds = 300; ///< Far beyond the match and its overtime.

/// Frames drawn after each tap, long enough for a view's entrance and the pictures it paints.
constexpr int FramesPerTap = 45;

/// Runs a command of the driver, and throws with its answer when that is not a success.
void Expect(Playtest::Driver& driver, const std::string& command);

/// Runs one frame and draws it at full quality.
void DrawFrame(Playtest::Driver& driver);

/// Runs, draws and times one frame, and adds it to the record.
void TimedFrame(Playtest::Driver& driver, MatchRecord& record);

/// That this process has taken so far.
double ProcessorSeconds();

/// Every view that a player reaches from the menu, each opened through its button and closed again; then a match
/// won and one lost, with their results.
MatchRecord WalkViews(Playtest::Driver& driver, std::uint64_t seed);

/// Wins a match, takes the Coin Rush that its result offers, puts every wave of it on the pitch at once and plays it
/// with the scripted finger, drawing and timing each frame.
MatchRecord PlayCoinRush(Playtest::Driver& driver, std::uint64_t seed);

/// The popup's League tab, given a ranking of 10,000 rows with the player in the middle, flicked up and down by the
/// finger while every frame is drawn and timed.
MatchRecord ScrollLeague(Playtest::Driver& driver, std::uint64_t seed);

/// Rewards of distinct ranks in the reply that fills the queue of unclaimed ones, as a 4 MB handshake carries them.
constexpr int RewardArrivals = 35'000;
/// Claims timed at each length of the queue.
constexpr int RewardClaims = 200;
/// Rewards waiting in a store that an older build left after four such replies.
constexpr int OlderStore = 140'000;

/// From the menu: a reply of `RewardArrivals` rewards in their longest form, the preferences' size then, `RewardClaims`
/// claims with the queue at its bound and with one waiting, merging a full queue of rewards of one rank that do not
/// fit into each other, and the first notification of an older build's store, each timed.
MatchRecord FillRewardQueue(Playtest::Driver& driver, std::uint64_t seed, const std::string& folder);

/// Members of the long handshake reply that the game does not know.
constexpr int HandshakeExtraMembers = 100'000;

/// A backend on loopback whose handshake reply carries `HandshakeExtraMembers` members besides its own. It answers
/// nothing else: the run ends when the handshake has been taken.
class LongHandshakeBackend {
public:
    LongHandshakeBackend();
    ~LongHandshakeBackend();
    LongHandshakeBackend(const LongHandshakeBackend&) = delete;
    LongHandshakeBackend& operator=(const LongHandshakeBackend&) = delete;

    std::string Url() const;

private:
    std::unique_ptr<StandIns::LoopbackServer> _server;
};

/// Runs frames until the game has taken the handshake of a `LongHandshakeBackend`, and times the frame in which it
/// did: the main thread is held for that long.
MatchRecord TakeLongHandshake(Playtest::Driver& driver, std::uint64_t seed);

} // namespace Bench
