#pragma once

#include "MatchBench.h"

#include "engine/core/Json.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

/// The first of these names that can be tapped, waiting up to `seconds`; empty when none comes.
std::string FirstTappable(Playtest::Driver& driver, const std::vector<std::string>& names, double seconds);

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

/// Runs the human's character from the kick-off to each corner flag in turn, of his own half and then of the other,
/// wherever the ball is, holding it there a while, and looks through the game's camera after every frame of play.
MatchRecord TourCorners(Playtest::Driver& driver, std::uint64_t seed);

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

/// The tables that the settings carry in the runs that time a match's start: the built-in ones, against which the
/// others' peaks of memory are set, the longest price list that is taken, and one as long as the handshake allows.
const std::vector<std::string>& MatchStartTables();

/// The remote settings of such a run.
Engine::Json SettingsWithTables(const std::string& tables);

/// With each sync of the disk `syncMilliseconds` slower: the frames of the menu left alone, of a purchase of coins and
/// of a match's end, each timed, and the syncs that each made, on the frames' thread and on the local backend's.
MatchRecord WatchSaves(Playtest::Driver& driver, std::uint64_t seed, int syncMilliseconds);

/// Taps Play and times each frame until play has begun, drawn.
MatchRecord StartMatch(Playtest::Driver& driver, std::uint64_t seed);

/// Members of the long handshake reply that the game does not know.
constexpr int HandshakeExtraMembers = 100'000;

/// Which reply a `ShapedBackend` makes long: the handshake's, or the ranking list's of a League player.
enum class ReplyKind { Handshake, Ranking };

/// The shape of the `handshake` kind whose long reply is the first refresh of a player who qualifies for leagues.
inline constexpr const char* RefreshShape = "a refresh at its worst";
/// The level of that player.
constexpr int LeagueLevel = 4;

/// The shapes of reply that the `handshake` and `league` kinds are served, each as long as its limit lets in. The
/// first of each is short: the run without a long reply, against which the others' peaks of memory are set.
const std::vector<std::string>& ReplyShapes(ReplyKind kind);

/// The length of a reply of that shape.
size_t ReplyBytes(ReplyKind kind, const std::string& shape);

/// A backend on loopback whose reply of the kind has the shape, and which answers little else: the run ends when the
/// reply has been taken.
class ShapedBackend {
public:
    ShapedBackend(ReplyKind kind, const std::string& shape);
    ~ShapedBackend();
    ShapedBackend(const ShapedBackend&) = delete;
    ShapedBackend& operator=(const ShapedBackend&) = delete;

    std::string Url() const;
    /// Whether the run ends when the long reply has been served, rather than when the handshake has been taken.
    bool AwaitsServed() const { return _awaitsServed; }
    int LongRepliesServed() const { return _served; }

private:
    bool _awaitsServed;
    std::atomic<int> _served = 0;
    std::unique_ptr<StandIns::LoopbackServer> _server;
};

/// Runs frames until the game has been sent the backend's reply, and times each from the frame that takes it (for
/// the handshake, the one in which it is taken) until a few seconds later: the main thread is held that long.
MatchRecord TakeShapedReply(Playtest::Driver& driver, std::uint64_t seed, const ShapedBackend& backend);

} // namespace Bench
