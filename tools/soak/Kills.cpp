// Kills the game at random moments, restarts it on the same profile and compares what it kept: nothing that was paid
// for or claimed may be lost or given twice.

#include "Finger.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "playtest/Driver.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <set>

namespace Soak {

using namespace Engine;

namespace {

/// Game seconds that the restarted game is given to hand over what the store still owes.
constexpr double SettleSeconds = 10;

/// Coins of each coin pack, as the shop sells them.
const std::map<std::string, double> CoinPacks = {{"velotrix_coinpack1", 25000},
                                                 {"velotrix_coinpack2", 100000},
                                                 {"velotrix_coinpack3", 500000},
                                                 {"velotrix_coinpack4", 2500000}};

/// The offers, each a pack with coins; the coins come only with a pack that the player did not have.
const std::set<std::string> Offers = {"velotrix_equipmentoffer1", "velotrix_santa_offer", "velotrix_halloween_offer"};

/// The coins of an offer, as the default remote settings give them.
constexpr double OfferCoins = 100000;

/// The places in a frame at which a kill may come.
constexpr std::array KillPhases = {Phase::BeforePhysics, Phase::PhysicsStep, Phase::AfterPhysics, Phase::Input,
                                   Phase::Tweens,        Phase::Animation,   Phase::Layout,       Phase::Draw};

/// Real seconds that a round may take before the game counts as hung.
constexpr double LongestRound = 300;

/// Stored lists that only ever grow.
const std::vector<std::string> GrowingLists = {"GrantedTransactions", "UnlockedBalls",    "UnlockedFields",
                                               "UnlockedHats",        "UnlockedUniforms", "UnlockedPacks"};

/// The text of an SQL literal as `quote()` gives it.
std::string Unquote(const std::string& literal) {
    if (literal.size() < 2 || literal.front() != '\'')
        return literal;
    std::string text;
    for (size_t at = 1; at + 1 < literal.size(); ++at) {
        text += literal[at];
        if (literal[at] == '\'')
            ++at;
    }
    return text;
}

/// The items of a stored list, as texts.
std::vector<std::string> ListOf(const std::map<std::string, std::string>& rows, const std::string& key) {
    std::vector<std::string> items;
    const auto row = rows.find(key);
    if (row == rows.end())
        return items;
    const std::optional<Json> stored = Json::Parse(Unquote(row->second));
    if (!stored)
        return items;
    const Json list = stored->IsObject() ? (*stored)["_list"] : *stored;
    for (const Json& item : list.Items())
        items.push_back(item.IsString() ? item.AsString().value_or("") : item.ToText());
    return items;
}

/// The gap between neighbouring single-precision values around `value`, in which the coin balance is kept.
double FloatStep(double value) {
    const auto near = static_cast<float>(value);
    return static_cast<double>(std::nextafter(near, std::numeric_limits<float>::infinity()) - near);
}

double CoinsOf(const std::map<std::string, std::string>& rows) {
    const auto row = rows.find("CurrencyAmount");
    return row == rows.end() ? 0 : std::stod(row->second);
}

/// The transactions that the store has charged and the game has not confirmed, leaving out those still deferred.
std::vector<std::string> Unconfirmed(const std::filesystem::path& profile) {
    std::vector<std::string> ids;
    if (const std::optional<Json> state = Json::Parse(ReadText(profile / "store.json"))) {
        for (const Json& entry : (*state)["pending"].Items()) {
            if (entry["deferred"] != Json(true))
                ids.push_back(entry["transaction"].AsString().value_or(""));
        }
    }
    return ids;
}

class Killer {
public:
    Killer(const KillRun& run, std::filesystem::path profile)
        : _run(run), _profile(std::move(profile)), _dice(run.Seed) {}

    /// Kills and restarts the game once, and gives what went wrong, if anything.
    std::optional<std::string> Round(int round) {
        const std::uint64_t seed = _run.Seed + static_cast<std::uint64_t>(round);
        // The moment is one of the game's clock, so that a round, and the profile that it leaves, follows from the
        // seed alone, whatever else the machine runs.
        const double life = _dice.Between(0.05, _run.LongestLife);
        const Phase phase = KillPhases.at(static_cast<size_t>(_dice.Below(static_cast<int>(KillPhases.size()))));
        const pid_t child = Fork(
            [&] {
                FingerTally tally;
                // The store mostly says yes, so that there is much to lose.
                const std::string store = seed % 4 == 0 ? "defer" : "buy";
                const std::optional<std::string> fault =
                    PlayWithFinger({.Profile = _profile, .Seed = seed}, 1e9, 300, tally, [&](Playtest::Driver& driver) {
                        FrameLoop::Add(phase, [life] {
                            if (Time::RealTime() >= life)
                                kill(getpid(), SIGKILL);
                        });
                        Do(driver, "service store " + store);
                    });
                std::cerr << "soak: " << fault.value_or("the finger stopped") << '\n';
                return EXIT_FAILURE;
            },
            _profile / "errors.txt");
        const Ending killed = Await(child, LongestRound);
        if (!killed.Finished)
            return fmt::format("the game hung before it was killed: {}",
                               ReadText(_profile / "errors.txt").substr(0, 4000));
        if (killed.Status != 128 + SIGKILL)
            return fmt::format("the game ended by itself with status {}: {}", killed.Status,
                               ReadText(_profile / "errors.txt").substr(0, 4000));
        ReadPurchases(_profile, _products);

        const std::map<std::string, std::string> before = ReadPreferences(_profile);
        const pid_t restart = Fork(
            [&] {
                const std::unique_ptr<Playtest::Driver> driver = StartGame({.Profile = _profile, .Seed = seed});
                const bool menu = Ok(Do(*driver, "until Play 60"));
                const bool view = !Do(*driver, "ui")["panel"].IsNull();
                Do(*driver, fmt::format("wait {}", SettleSeconds));
                Do(*driver, "quit");
                if (!menu && !view)
                    std::cerr << "soak: the restarted game showed no view\n";
                return menu || view ? Playtest::Driver::ExitStatus() : EXIT_FAILURE;
            },
            _profile / "errors.txt");
        const Ending restarted = Await(restart, LongestRound);
        if (!restarted.Finished || restarted.Status != 0)
            return fmt::format("the profile did not load (status {}): {}", restarted.Status,
                               ReadText(_profile / "errors.txt").substr(0, 4000));
        ReadPurchases(_profile, _products);
        const std::map<std::string, std::string> after = ReadPreferences(_profile);
        return Compare(before, after);
    }

    int Purchases() const { return static_cast<int>(_products.size()); }

private:
    std::optional<std::string> Compare(const std::map<std::string, std::string>& before,
                                       const std::map<std::string, std::string>& after) const {
        if (std::filesystem::exists(_profile / "preferences.sqlite.damaged"))
            return "the preferences were found damaged";
        std::string fault;
        for (const std::string& key : GrowingLists) {
            const std::vector<std::string> kept = ListOf(after, key);
            const std::set<std::string> now(kept.begin(), kept.end());
            for (const std::string& item : ListOf(before, key)) {
                if (!now.contains(item))
                    fault += fmt::format("{} lost {}\n", key, item);
            }
            if (now.size() != kept.size())
                fault += fmt::format("{} holds an item twice: {}\n", key, after.at(key));
        }
        const std::vector<std::string> granted = ListOf(after, "GrantedTransactions");
        const std::set<std::string> grantedNow(granted.begin(), granted.end());
        const Owed owed = CoinsOwed(before, after, _products);
        // The restarted game is not touched, so its coins change by exactly what the store handed over again, each
        // sum rounded to the balance's single precision.
        const double coins = CoinsOf(after) - CoinsOf(before);
        const double step = FloatStep(std::max(CoinsOf(before), CoinsOf(after)));
        if (std::abs(coins - owed.Coins) > 0.5 + owed.Sums * step)
            fault += fmt::format("coins changed by {:.0f} on a restart that granted coin packs and offers of {:.0f}\n",
                                 coins, owed.Coins);
        for (const auto& [id, product] : _products) {
            if (!grantedNow.contains(id))
                fault += fmt::format("{} ({}) was charged and never granted\n", id, product);
        }
        for (const std::string& id : Unconfirmed(_profile))
            fault += fmt::format("{} is still unconfirmed after a restart\n", id);
        if (fault.empty())
            return std::nullopt;
        return fault;
    }

    const KillRun& _run;
    std::filesystem::path _profile;
    Dice _dice;
    std::map<std::string, std::string> _products; ///< Every transaction charged so far, and its product.
};

} // namespace

Owed CoinsOwed(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after,
               const std::map<std::string, std::string>& products) {
    const std::vector<std::string> grantedBefore = ListOf(before, "GrantedTransactions");
    Owed owed;
    int offers = 0;
    std::set<std::string> boughtPacks;
    for (const std::string& id : ListOf(after, "GrantedTransactions")) {
        if (std::ranges::find(grantedBefore, id) != grantedBefore.end() || !products.contains(id))
            continue;
        const std::string& product = products.at(id);
        if (CoinPacks.contains(product)) {
            owed.Coins += CoinPacks.at(product);
            ++owed.Sums;
        }
        offers += Offers.contains(product) ? 1 : 0;
        boughtPacks.insert(product);
    }
    // An offer pays its coins with the pack that it unlocks, unless the player had that pack already.
    const std::vector<std::string> packsBefore = ListOf(before, "UnlockedPacks");
    int offeredPacks = 0;
    for (const std::string& pack : ListOf(after, "UnlockedPacks")) {
        if (std::ranges::find(packsBefore, pack) == packsBefore.end() && !boughtPacks.contains(pack))
            ++offeredPacks;
    }
    const int paidOffers = std::min(offers, offeredPacks);
    owed.Coins += paidOffers * OfferCoins;
    owed.Sums += paidOffers;
    return owed;
}

void ReadPurchases(const std::filesystem::path& profile, std::map<std::string, std::string>& products) {
    const std::string journal = ReadText(profile / "journal.jsonl");
    size_t start = 0;
    while (start < journal.size()) {
        size_t end = journal.find('\n', start);
        if (end == std::string::npos)
            end = journal.size();
        if (const std::optional<Json> line = Json::Parse(journal.substr(start, end - start))) {
            const std::string call = (*line)["call"].AsString().value_or("");
            if ((*line)["service"] == Json("store") && (call == "buy" || call == "approve" || call == "confirm")) {
                if (const std::optional<std::string> id = (*line)["data"]["transaction"].AsString())
                    products[*id] = (*line)["name"].AsString().value_or("");
            }
        }
        start = end + 1;
    }
}

int RandomKills(const KillRun& run) {
    const std::filesystem::path profile = MakeFolder("velotrix-kills");
    std::map<std::string, std::string> rows = ReadyPlayer(5);
    rows["CurrencyAmount"] = "20000.0";
    WritePreferences(profile, rows);
    Killer killer(run, profile);
    for (int round = 1; round <= run.Kills; ++round) {
        if (const std::optional<std::string> fault = killer.Round(round)) {
            std::cout << fmt::format(
                "kill {} of {}: {}\n  profile kept in {}\n  repeat with: velotrix-soak kills --seed {} "
                "--kills {} --life {}\n",
                round, run.Kills, *fault, profile.string(), run.Seed, round, run.LongestLife);
            return EXIT_FAILURE;
        }
    }
    std::cout << fmt::format("{} kills: the profile always loaded; {} purchases, each granted once and kept\n",
                             run.Kills, killer.Purchases());
    std::filesystem::remove_all(profile);
    return EXIT_SUCCESS;
}

} // namespace Soak
