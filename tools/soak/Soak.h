#pragma once

#include "engine/core/Json.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Playtest {
class Driver;
}

/// Long runs of the whole game that look for crashes, lost goods and leaks. See docs/soak.md.
namespace Soak {

/// How one game is started.
struct GameSetup {
    std::filesystem::path Profile;
    std::uint64_t Seed = 1;
    bool Ios = false;
    Engine::Json Settings = Engine::Json::Object(); ///< The remote settings that the local backend serves.
    std::string Backend;                            ///< Empty for the local backend.
};

/// The driver's game in this process.
std::unique_ptr<Playtest::Driver> StartGame(const GameSetup& setup);

/// Runs one driver command and gives its answer.
Engine::Json Do(Playtest::Driver& driver, const std::string& command);

/// Whether the answer says "ok".
bool Ok(const Engine::Json& answer);

/// Seconds on the game's clock.
double GameSeconds(Playtest::Driver& driver);

/// The middle of a widget of the driver's `ui` answer, as the driver's `tap` takes it.
std::string Middle(const Engine::Json& widget);

/// One step towards the menu, each through `run`: taps `Close` or `Home`, or else puts off a question that has
/// neither with its "Later", or else presses back.
void StepBack(Playtest::Driver& driver, const std::function<bool(const std::string&)>& run);

/// Taps `Close` or `Home`, puts a question off or presses back, up to a bound, until the menu shows, then starts a
/// match. Gives what went wrong, if anything; the match that it started is under way when it returns.
std::optional<std::string> FindWayBack(Playtest::Driver& driver, std::vector<std::string>& steps);

/// A fresh folder under the temporary one.
std::filesystem::path MakeFolder(const std::string& prefix);

/// Writes rows into the profile's preferences before a start; each value is an SQL literal.
void WritePreferences(const std::filesystem::path& profile, const std::map<std::string, std::string>& rows);

/// Every preference stored in the profile, as SQL literals; empty when there is no file.
std::map<std::string, std::string> ReadPreferences(const std::filesystem::path& profile);

/// The rows that let a new player reach the play button at once.
std::map<std::string, std::string> ReadyPlayer(int level);

/// Runs `work` in a child process, with standard error sent to `errors` (or kept when that is empty).
pid_t Fork(const std::function<int()>& work, const std::filesystem::path& errors);

/// How a child ended.
struct Ending {
    bool Finished = false; ///< Within the time.
    int Status = 0;        ///< Its exit status, or 128 plus the signal that ended it.
};

/// Waits for the child for up to `seconds` of real time, and kills it when it has not ended by then.
Ending Await(pid_t child, double seconds);

/// Waits until one of the children ends, or has run past its deadline and is killed; gives which, and how.
std::pair<pid_t, Ending> AwaitAny(const std::map<pid_t, std::chrono::steady_clock::time_point>& deadlines);

/// The text of a file; empty when there is none.
std::string ReadText(const std::filesystem::path& file);

/// Adds the store's purchases in the profile's journal of the last run: each transaction's product. A kill can fall
/// between the store keeping a charge and writing it down; the confirmation after the restart still names the product.
void ReadPurchases(const std::filesystem::path& profile, std::map<std::string, std::string>& products);

/// The coins that a restart owes for the purchases that it granted, new in `after`'s GrantedTransactions: each coin
/// pack, and each offer whose pack the player did not have; and how many such sums make them up.
struct Owed {
    double Coins = 0;
    int Sums = 0;
};
Owed CoinsOwed(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after,
               const std::map<std::string, std::string>& products);

/// What the game reads, found by starting it once and playing a match.
struct Keys {
    std::map<std::string, std::string> Remote; ///< The remote settings that it follows, with the kinds of their values.
    std::vector<std::string> Stored;           ///< The preferences that it saves.
};
Keys FindKeys(const std::filesystem::path& scratch);

/// Which views are open, and what can be tapped.
std::string Where(Playtest::Driver& driver);

/// Steps back until the menu's Play can be tapped, up to a bound; gives whether it could.
bool ReachMenu(Playtest::Driver& driver);

/// Plays from the start to the menu, through a match and back to the menu; gives what went wrong, if anything.
std::optional<std::string> PlayThrough(Playtest::Driver& driver);

/// Random numbers of a run.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_engine); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_engine); }
    bool Chance(double share) { return Between(0, 1) < share; }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }

private:
    std::mt19937_64 _engine;
};

/// Each program of the tool; each gives its exit status.
struct FingerRun {
    double GameHours = 0.1;
    int Runs = 2;
    int Jobs = 1;
    std::uint64_t Seed = 1;
    double CheckMinutes = 10; ///< Game time between two checks of the way back to a match.
};
int RandomFinger(const FingerRun& run);

struct KillRun {
    int Kills = 500;
    std::uint64_t Seed = 1;
    double LongestLife = 600; ///< Game seconds that a game may run before it is killed, at most.
};
int RandomKills(const KillRun& run);

struct ValueRun {
    int Sample = 0; ///< Of the values to try, this many chosen at random; 0 for all of them.
    int Jobs = 1;
    std::uint64_t Seed = 1;
};
int BadValues(const ValueRun& run);

/// The engine's live objects: those in use, those that wait in the object pools (copies and all that they hold), and
/// the copies that wait in the largest pool.
struct ObjectCounts {
    int InUse = 0;
    int Pooled = 0;
    int LargestPool = 0;
};
ObjectCounts CountObjects();

struct MatchRun {
    int Matches = 200;
    int WarmUp = 5; ///< Matches after which the counts must stay level.
    std::uint64_t Seed = 1;
};
int ManyMatches(const MatchRun& run);

} // namespace Soak
