/*
 * Turns the records of the benchmark's runs into lines of text, some of them plain notes and the
 * others figures judged against the limits below, and returns whether the judged ones were met.
 * One Report holds the stream and the running verdict; it is passed to each helper, so a miss in
 * any of them decides the result of the whole. Values are pooled over the records of a kind before
 * a median or a percentile is taken. The helpers print nothing for a kind of run that has no
 * records, which lets a partial set of results give a shorter report. Figures that need many
 * matches or a steady machine are still printed in a small run, but do not count there.
 */
#include "Figures.h"
#include "Runs.h"

#include "backend/rewards/OrvRewardsController.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <ostream>
#include <span>

namespace Bench {

namespace {

// What the game is held to.
constexpr double LeastLevel1Wins = 70;
constexpr double LeastWinsDrop = 15; ///< Points from level 1 to level 200.
// Percent of the matches without a finger that end with unequal scores; ordinary and flocking bots
// are held to it separately.
constexpr double LeastDecidedByBots = 60;
// Seconds after kick-off. The median goal has to lie from here to `LatestGoal`, both included.
constexpr double EarliestGoal = 8;
constexpr double LatestGoal = 35;
// Seconds, applied to the longest stay in Tackled and to the longest in Sliding, each by itself.
constexpr double LongestStay = 10;
constexpr double LeastSpeed = 60;        ///< Seconds of play per second of processor time, without drawing.
constexpr double LongestFrame = 12;      ///< Milliseconds, the median of a drawn match, and of a Coin Rush.
constexpr double LongestFrame99 = 25;    ///< Milliseconds, their 99th percentile.
constexpr double LongestViewFrame = 100; ///< Milliseconds: opening a view must not stall.
constexpr double LeastBoidSpacing = 3;   ///< Units from a flocking bot to its nearest team-mate, at the median.
constexpr int MostLeagueRowViews = 16;   ///< A screenful of rows and the pinned one, however long the list.
constexpr double LongestStart = 1.5;     ///< Seconds from the start of the game's process to a menu to tap.
constexpr double MostMegabytes = 250;    ///< Resident, at the peak.
constexpr double MostPitchUnderHalf =
    2; ///< Percent of the frames of play in which the pitch fills under half the picture.
/// Of one core, taken by the thread that runs the frames on an untouched menu in the window: it sleeps between them.
constexpr double MostIdleShare = 0.75;
/// Milliseconds of the longest frame while the game takes a reply of the backend, whatever its shape.
constexpr double LongestReplyFrame = 500;
/// Megabytes that a reply of any shape may add to the peak of the same run with a short reply.
constexpr double MostReplyMegabytes = 150;
/// How much longer a claim may take with the queue of rewards at its bound than with one waiting: the same cost.
constexpr double MostClaimGrowth = 2;
/// Milliseconds that taking a reply of rewards, or merging them, may hold the loop, as for any reply.
constexpr double LongestRewardHold = 500;
/// Milliseconds of the longest frame of a moment that saves, with each sync taking `SlowDiskSync` more.
constexpr double LongestSaveFrame = 150;
// Milliseconds. Only a run whose own delay equals this is judged by `LongestSaveFrame`; runs with
// another delay are just noted.
constexpr int SlowDiskSync = 50;
/// Bytes that a full queue of rewards and a full memory of paid ids may add to a new profile's preferences.
constexpr double MostRewardBytes = 64 * 1024;

// Takes its own copy, since it sorts. An even count gives the mean of the two middle values: 1, 3,
// 4 and 10 give 3.5. No values give 0, which would pass any upper limit, so callers check for
// emptiness first where that matters.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The value below which `share` of them lie, the nearest one.
double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // The rank counts from 1: for a share of 0.99 of 250 values, ceil(247.5) = 248, which is index
    // 247. The clamp keeps a share of 0 at the first value, where the subtraction would otherwise
    // wrap around.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// In percent, from 0 to 100, of the matches for which `counts` holds. An empty list gives 0
// instead of a division by zero.
double Share(const std::vector<MatchRecord>& matches, bool (*counts)(const MatchRecord&)) {
    if (matches.empty())
        return 0;
    return 100.0 * static_cast<double>(std::ranges::count_if(matches, counts)) / static_cast<double>(matches.size());
}

bool HomeWon(const MatchRecord& match) {
    return match.HomeScore > match.AwayScore;
}

bool AwayWon(const MatchRecord& match) {
    return match.HomeScore < match.AwayScore;
}

// A draw is decided by neither side, so the shares of home and away wins add up to the share of
// decided matches.
bool Decided(const MatchRecord& match) {
    return match.HomeScore != match.AwayScore;
}

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

// Prints the lines and keeps one verdict for all of them. The verdict starts as true and can only
// turn false, so the order of the targets does not affect it, and a report in which no target
// counted is met.
class Report {
public:
    Report(std::ostream& out, bool small) : _out(out), _small(small) {}

    /// A figure held to a target. Shares and speeds only count in a full run.
    void Target(const std::string& line, bool met, bool onlyInFull = false) {
        // In a small run, a target marked `onlyInFull` prints "(too few matches)" in place of its
        // verdict, and a miss leaves `_allMet` as it was.
        const bool counts = !onlyInFull || !_small;
        // Pads the line to 70 columns so that the verdicts line up; a longer line is printed whole
        // and pushes its verdict to the right.
        _out << fmt::format("{:<70} {}\n", line, counts ? Verdict(met) : "(too few matches)");
        _allMet = _allMet && (met || !counts);
    }

    void Note(const std::string& line) { _out << line << '\n'; }
    bool AllMet() const { return _allMet; }

private:
    // Held by reference, so the stream has to outlive the report.
    std::ostream& _out;
    bool _small;
    bool _allMet = true;
};

double Percent(int part, int whole) {
    // The 100.0 comes first to make the division a floating one: 1 of 8 gives 12.5, where whole
    // numbers would give 0.
    return whole > 0 ? 100.0 * part / whole : 0;
}

/// What the game's camera showed of play: the ball and the human's character always, his figure with room around it,
/// and mostly the pitch. Without a ball to look for, `noBall` says why.
void ReportPicture(const std::vector<MatchRecord>& played, const char* what, const char* noBall, Report& report) {
    // Counts are added up, so every frame weighs the same whichever match it came from, while the
    // least pitch and the smallest figure are minima over the matches.
    PictureCounts sum;
    for (const MatchRecord& match : played) {
        sum.Frames += match.Picture.Frames;
        sum.BallOut += match.Picture.BallOut;
        sum.HumanOut += match.Picture.HumanOut;
        sum.HumanCrowded += match.Picture.HumanCrowded;
        sum.FeetHidden += match.Picture.FeetHidden;
        sum.PitchUnderHalf += match.Picture.PitchUnderHalf;
        sum.LeastPitch = std::min(sum.LeastPitch, match.Picture.LeastPitch);
        sum.SmallestFigure = std::min(sum.SmallestFigure, match.Picture.SmallestFigure);
    }
    // With no frame looked at, there is nothing to judge; the counts of zero would otherwise pass
    // as a perfect picture.
    if (sum.Frames == 0)
        return;
    // With `noBall` set, the line is a note and cannot miss, as nobody counted the ball.
    if (!noBall)
        report.Target(fmt::format("Ball out of the picture: {:.1f} % of play frames ({}, {})",
                                  Percent(sum.BallOut, sum.Frames), what, sum.Frames),
                      sum.BallOut == 0);
    else
        report.Note(fmt::format("Ball out of the picture: {} ({})", noBall, what));
    report.Target(fmt::format("Human out of the picture: {:.1f} % of play frames ({}, {})",
                              Percent(sum.HumanOut, sum.Frames), what, sum.Frames),
                  sum.HumanOut == 0);
    report.Target(fmt::format("Human's figure within a tenth of the picture from its edge: {:.1f} % of play frames "
                              "({}, {})",
                              Percent(sum.HumanCrowded, sum.Frames), what, sum.Frames),
                  sum.HumanCrowded == 0);
    report.Target(fmt::format("Human's feet behind the stadium: {:.1f} % of play frames ({}, {})",
                              Percent(sum.FeetHidden, sum.Frames), what, sum.Frames),
                  sum.FeetHidden == 0);
    // This one tolerates a few frames: 20 of 1,000 are met, 21 are missed. The targets above it
    // allow not a single frame, and count in a small run too.
    const double pitch = Percent(sum.PitchUnderHalf, sum.Frames);
    report.Target(
        fmt::format("Pitch under half of the picture: {:.1f} % of play frames ({}, {})", pitch, what, sum.Frames),
        pitch <= MostPitchUnderHalf, true);
    report.Note(
        fmt::format("The least of the picture that showed the pitch: {:.0f} % ({})", 100 * sum.LeastPitch, what));
    // The figure is kept as a fraction of the picture's height: 0.05 prints as 5.0 % and, at a
    // height of 960, as 48 px.
    report.Note(
        fmt::format("The human's figure at its smallest: {:.1f} % of the picture's height, {:.0f} px of 960 ({})",
                    100 * sum.SmallestFigure, 960 * sum.SmallestFigure, what));
}

/// The tours of the corner flags with one of the match's cameras, one a stadium in the order of their ids.
void ReportCorners(const std::vector<MatchRecord>& tours, const char* camera, Report& report) {
    if (tours.empty())
        return;
    int held = 0;
    std::string lower;
    for (const MatchRecord& tour : tours) {
        held += tour.CornersHeld;
        const PictureCounts& seen = tour.Picture;
        // One "least/mean" pair for each tour, such as "42/60" for a least of 0.42 and a mean of
        // 0.6. The pairs carry no name, so their place in the line is what tells the stadiums
        // apart. A tour without frames has a mean of 0.
        lower += fmt::format("{}{:.0f}/{:.0f}", lower.empty() ? "" : " ", 100 * seen.LeastLowerPitch,
                             seen.Frames > 0 ? 100 * seen.LowerPitchSum / seen.Frames : 0.0);
    }
    // Each tour visits four flags, so three tours have to hold twelve; one flag given up for lack
    // of time misses the target, even in a small run.
    const int flags = 4 * static_cast<int>(tours.size());
    report.Target(
        fmt::format("Corner flags at which the finger held the character: {} of {} ({})", held, flags, camera),
        held == flags);
    // The text made for `what` is a temporary that lives until the call returns, so the pointer
    // into it must not be kept by `ReportPicture`.
    ReportPicture(tours, fmt::format("corner flags of {} stadiums, {}", tours.size(), camera).c_str(),
                  "not looked for, as the finger runs away from it", report);
    report.Note(fmt::format("The lower quarter above the banner that showed the pitch, % by stadium, least/mean: {} "
                            "({})",
                            lower, camera));
}

// Points into `results`, which has to outlive the list. Corner tours, Coin Rushes, walks through
// the views and the other special runs are left out, so the checks on escapes, long stays and
// final whistles do not cover them.
std::vector<const MatchRecord*> Everything(const Results& results) {
    std::vector<const MatchRecord*> all;
    for (const auto* matches : {&results.Level1, &results.Level200, &results.NoFinger, &results.Drawn, &results.Boids,
                                &results.Boids200, &results.BoidsNoFinger}) {
        for (const MatchRecord& match : *matches)
            all.push_back(&match);
    }
    return all;
}

/// That the flocking bots keep apart, pass and shoot.
void ReportBoids(const Results& results, Report& report) {
    std::vector<double> spacing, goals;
    const std::array<const std::vector<MatchRecord>*, 3> kinds = {&results.Boids, &results.Boids200,
                                                                  &results.BoidsNoFinger};
    // Indexed like `kinds`: 0 is level 1 and 1 is level 200, both with the finger, and 2 is
    // without it. A change to the order of one has to be made in the figures below as well.
    std::array<std::vector<double>, 3> goalsOf;
    int kicks = 0, passes = 0, shotGoals = 0;
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        for (const MatchRecord& match : *kinds[kind]) {
            spacing.insert(spacing.end(), match.BotSpacing.begin(), match.BotSpacing.end());
            goalsOf[kind].insert(goalsOf[kind].end(), match.GoalSeconds.begin(), match.GoalSeconds.end());
            kicks += match.BotKicks;
            passes += match.BotPasses;
            shotGoals += match.ShotGoals;
        }
        goals.insert(goals.end(), goalsOf[kind].begin(), goalsOf[kind].end());
    }
    // Either list is enough to go on. With spacings but no goals, the medians of the goals read
    // 0.0, and in a full run the target for the pace is missed, as 0 lies before `EarliestGoal`.
    if (goals.empty() && spacing.empty())
        return;
    // With the finger, the player's own stats of the flocking mode make the pace; the bots' is that of their own play.
    const double goal = Median(goalsOf[2]);
    report.Target(fmt::format("No finger, flocking bots: median goal {:.1f} s after kick-off", goal),
                  goal >= EarliestGoal && goal <= LatestGoal, true);
    report.Note(
        fmt::format("Flocking bots with the scripted finger: median goal {:.1f} s at level 1, {:.1f} s at level "
                    "200, {:.1f} s in all",
                    Median(goalsOf[0]), Median(goalsOf[1]), Median(goals)));
    report.Note(fmt::format("Flocking bots: {} of {} goals from shots; the scripted finger wins {:.1f} % at level 1, "
                            "{:.1f} % at level 200",
                            shotGoals, goals.size(), Share(results.Boids, HomeWon), Share(results.Boids200, HomeWon)));
    const double median = Median(spacing);
    report.Target(fmt::format("Flocking bots: median {:.1f} units to the nearest team-mate", median),
                  median >= LeastBoidSpacing, true);
    // Passes are counted among the kicks, so this asks for at least one pass and at least one kick
    // that was something else: 40 kicks with 12 passes are met, 12 with 12 are not.
    report.Target(fmt::format("Flocking bots: kicked {} times, of which {} passes", kicks, passes),
                  kicks > passes && passes > 0, true);
}

/// What the queue of unclaimed rewards costs at its bound, beside one reward waiting.
void ReportRewards(const std::vector<MatchRecord>& runs, Report& report) {
    using Orvanta::OrvRewardsController;
    for (const MatchRecord& run : runs) {
        const RewardCosts& costs = run.Rewards;
        // Both lists are needed: the longest claim is read through `max_element`, which has
        // nothing to point at in an empty list, and the ratios need a claim with one waiting to
        // compare with.
        if (costs.ClaimsAtBound.empty() || costs.ClaimsAtOne.empty())
            continue;
        const auto sum = [](const std::vector<double>& values) {
            return std::accumulate(values.begin(), values.end(), 0.0);
        };
        // The number that wait is only printed here; the last target of this run checks it.
        report.Target(fmt::format("A reply of {} rewards, taken and shown in {:.1f} ms: {} wait", RewardArrivals,
                                  costs.ArrivalMilliseconds, costs.Waiting),
                      costs.ArrivalMilliseconds <= LongestRewardHold, true);
        report.Note(fmt::format("  the game's peak memory rose from {:.0f} MB on the menu to {:.0f} MB",
                                costs.MenuMegabytes, costs.ArrivalMegabytes));
        // A relative limit, so that it holds on a fast and on a slow machine: if a claim with one
        // waiting takes 1.5 ms, one at the bound may take 3 ms.
        report.Target(fmt::format("A claim with {} waiting: median {:.2f} ms, longest {:.2f} ms; with one: {:.2f} ms",
                                  OrvRewardsController::MostWaiting, Median(costs.ClaimsAtBound),
                                  *std::ranges::max_element(costs.ClaimsAtBound), Median(costs.ClaimsAtOne)),
                      Median(costs.ClaimsAtBound) <= MostClaimGrowth * Median(costs.ClaimsAtOne), true);
        // The sums show what the medians hide: a few very slow claims leave a median alone but
        // raise the total.
        report.Target(fmt::format("{} claims with {} waiting: {:.0f} ms; with one: {:.0f} ms", RewardClaims,
                                  OrvRewardsController::MostWaiting, sum(costs.ClaimsAtBound), sum(costs.ClaimsAtOne)),
                      sum(costs.ClaimsAtBound) <= MostClaimGrowth * sum(costs.ClaimsAtOne), true);
        // Judged by the time with storing and queueing; the time of merging alone is there for
        // reading.
        report.Target(fmt::format("Merging {} rewards of one rank that do not fit into each other: {:.2f} ms, "
                                  "{:.1f} ms with storing and queueing them",
                                  OrvRewardsController::MostWaiting, costs.MergeMilliseconds, costs.NotifyMilliseconds),
                      costs.NotifyMilliseconds <= LongestRewardHold, true);
        report.Target(fmt::format("The first notification of {} rewards that an older build stored: {:.0f} ms, {} kept",
                                  OlderStore, costs.OlderStoreMilliseconds, costs.OlderStoreKept),
                      costs.OlderStoreMilliseconds <= LongestRewardHold, true);
        // Sizes do not depend on the machine's speed, so this counts in a small run too. Besides
        // the growth it asks that the queue really was full, as a half-empty one would look cheap.
        // With 10 KB for a new profile, up to 74 KB are met.
        report.Target(fmt::format("Preferences with the queue and the memory of paid ids full: {:.0f} KB, a new "
                                  "profile's {:.0f} KB",
                                  costs.FullBytes / 1024, costs.FreshBytes / 1024),
                      costs.FullBytes - costs.FreshBytes <= MostRewardBytes &&
                          costs.Waiting == OrvRewardsController::MostWaiting);
    }
}

/// What a save costs, now that a file's bytes and then its name reach the disk before the next is made.
void ReportSaves(const std::vector<MatchRecord>& runs, Report& report) {
    // Notes only: these times never change the verdict.
    for (const MatchRecord& run : runs) {
        const SaveCosts& saves = run.Saves;
        // A run that timed no saves leaves these lists empty, and the longest of an empty list
        // cannot be read.
        if (saves.StateFile.empty() || saves.LongStateFile.empty() || saves.Preference.empty())
            continue;
        report.Note(fmt::format("A save of a state file of 1 KB: median {:.2f} ms, longest {:.2f} ms; of 256 KiB: "
                                "median {:.2f} ms, longest {:.2f} ms; of one preference: median {:.2f} ms",
                                Median(saves.StateFile), *std::ranges::max_element(saves.StateFile),
                                Median(saves.LongStateFile), *std::ranges::max_element(saves.LongStateFile),
                                Median(saves.Preference)));
    }
}

/// The moments that save on a disk whose syncs are slowed: each one's longest frame and its syncs, with what they
/// synced on the frames' thread.
void ReportSlowDisk(const std::vector<MatchRecord>& runs, Report& report) {
    // Syncs on the frames' thread and those elsewhere are kept apart throughout, since the first
    // kind holds up a frame directly.
    for (const MatchRecord& run : runs) {
        int syncs = 0;
        int otherSyncs = 0;
        for (const SaveMoment& moment : run.SaveMoments) {
            syncs += moment.Syncs;
            otherSyncs += moment.OtherSyncs;
            std::string what = fmt::format("{} ms a sync, {}: {} syncs, {} elsewhere", run.SyncMilliseconds,
                                           moment.Name, moment.Syncs, moment.OtherSyncs);
            if (moment.Frames > 0)
                what += fmt::format(", longest frame {:.0f} ms (frame {} of {})", moment.LongestFrame, moment.LongestAt,
                                    moment.Frames);
            // A moment without frames has no longest frame to judge, so it becomes a note even on
            // the slowed disk.
            if (moment.Frames > 0 && run.SyncMilliseconds == SlowDiskSync)
                report.Target(what, moment.LongestFrame <= LongestSaveFrame, true);
            else
                report.Note(what);
            // What was synced is listed only for the slowed disk, under the line of its moment,
            // whether the target was met or not.
            if (run.SyncMilliseconds == SlowDiskSync) {
                for (const std::string& frame : moment.Synced)
                    report.Note("  " + frame);
            }
        }
        // The totals are added up over the moments of this run and start again at zero for the
        // next.
        report.Note(fmt::format("{} ms a sync, the whole run: {} syncs on the frames' thread, {} elsewhere",
                                run.SyncMilliseconds, syncs, otherSyncs));
    }
}

/// Each shape of a long reply: the longest frame that took it, and what it added to the peak of the short one's run.
void ReplyFigures(Report& report, const char* what, ReplyKind kind, const std::vector<MatchRecord>& runs) {
    // The first shape in the list is the short reply that the others are compared with. Without a
    // run of it there is no peak to subtract, and nothing is printed for this kind.
    const std::string& shortShape = ReplyShapes(kind).front();
    const auto shortRun = std::ranges::find(runs, shortShape, &MatchRecord::Shape);
    if (shortRun == runs.end())
        return;
    report.Note(fmt::format("A {} of the shape \"{}\" ({} bytes): peak {:.0f} MB", what, shortShape,
                            ReplyBytes(kind, shortShape), shortRun->ResidentMegabytes));
    for (const MatchRecord& run : runs) {
        // The short run is told apart by its address, so a second run of the same shape would
        // still be judged.
        if (&run == &*shortRun || run.FrameMilliseconds.empty())
            continue;
        const double longest = *std::ranges::max_element(run.FrameMilliseconds);
        // May be negative, hence the sign in the printed figure. With a short run at 180 MB, one
        // at 240 MB added 60 MB and is within the limit. Both the frame and the memory have to
        // hold for the target to be met.
        const double added = run.ResidentMegabytes - shortRun->ResidentMegabytes;
        report.Target(fmt::format("A {} of the shape \"{}\" ({:.2f} MB): longest frame {:.0f} ms, peak {:.0f} MB, "
                                  "{:+.0f} MB",
                                  what, run.Shape, static_cast<double>(ReplyBytes(kind, run.Shape)) / 1e6, longest,
                                  run.ResidentMegabytes, added),
                      longest <= LongestReplyFrame && added <= MostReplyMegabytes, true);
    }
}

/// Each match start after the one with the built-in tables: its longest frame, and what it added to that one's peak.
void MatchStartFigures(Report& report, const std::vector<MatchRecord>& runs) {
    // The first of the tables is the control whose peak the others are measured against; without
    // its run, nothing is printed.
    const auto control = std::ranges::find(runs, MatchStartTables().front(), &MatchRecord::Shape);
    if (control == runs.end())
        return;
    // The control goes through the loop too: it adds 0 MB to itself, so only its longest frame can
    // miss. The limits are the ones for long replies.
    for (const MatchRecord& run : runs) {
        if (run.FrameMilliseconds.empty())
            continue;
        const double longest = *std::ranges::max_element(run.FrameMilliseconds);
        const double added = run.ResidentMegabytes - control->ResidentMegabytes;
        report.Target(fmt::format("A match's start with {}, drawn: longest frame {:.0f} ms, peak {:.0f} MB, {:+.0f} MB",
                                  run.Shape, longest, run.ResidentMegabytes, added),
                      longest <= LongestReplyFrame && added <= MostReplyMegabytes, true);
    }
}

} // namespace

// The order of the calls sets the order of the printed lines and nothing else, as the figures do
// not build on each other's verdicts. The result suits an exit status: true if no target that
// counts was missed.
bool PrintFigures(const Results& results, bool small, std::ostream& out) {
    Report report(out, small);
    const double level1 = Share(results.Level1, HomeWon);
    const double level200 = Share(results.Level200, HomeWon);
    const double decided = Share(results.NoFinger, Decided);
    // The level 1 matches stand for all three kinds here, so those at level 200 and without a
    // finger have to be run along with them; an empty kind reads as 0 %.
    if (!results.Level1.empty()) {
        report.Target(fmt::format("Scripted finger at level 1: wins {:.1f} % (lost {:.1f} %) of {}", level1,
                                  Share(results.Level1, AwayWon), results.Level1.size()),
                      level1 >= LeastLevel1Wins, true);
        // Judged by the difference alone, in points: 85 % at level 1 and 62.5 % at level 200 are
        // 22.5 points apart and are met, however high or low both are.
        report.Target(fmt::format("Scripted finger at level 200: wins {:.1f} %, {:.1f} points fewer", level200,
                                  level1 - level200),
                      level1 - level200 >= LeastWinsDrop, true);
        report.Target(fmt::format("No finger: bots decide {:.1f} % (home {:.1f} %, away {:.1f} %)", decided,
                                  Share(results.NoFinger, HomeWon), Share(results.NoFinger, AwayWon)),
                      decided >= LeastDecidedByBots, true);
    }
    if (!results.BoidsNoFinger.empty()) {
        const double boidsDecided = Share(results.BoidsNoFinger, Decided);
        report.Target(fmt::format("No finger, flocking bots: decide {:.1f} % (home {:.1f} %, away {:.1f} %)",
                                  boidsDecided, Share(results.BoidsNoFinger, HomeWon),
                                  Share(results.BoidsNoFinger, AwayWon)),
                      boidsDecided >= LeastDecidedByBots, true);
    }
    ReportBoids(results, report);

    const std::vector<const MatchRecord*> all = Everything(results);
    std::vector<double> goals;
    std::vector<std::string> escapes, notANumber;
    double tackled = 0, sliding = 0, played = 0, processor = 0;
    int slides = 0, getUps = 0, kicks = 0, passes = 0, unfinished = 0, shotGoals = 0, otherGoals = 0;
    for (const MatchRecord* match : all) {
        // A record with frame times was drawn, and drawing would distort the speed. Such a match
        // therefore adds neither to the time played nor to the processor time, and is not counted
        // as unfinished either.
        if (match->FrameMilliseconds.empty()) {
            played += match->PlayedSeconds;
            processor += match->ProcessorSeconds;
            unfinished += match->Ended ? 0 : 1;
        }
        // The seed goes into the text so that the printed line tells which match it was.
        for (const std::string& escape : match->Escapes)
            escapes.push_back(fmt::format("seed {}: {}", match->Seed, escape));
        for (const std::string& text : match->NotANumber)
            notANumber.push_back(fmt::format("seed {}: {}", match->Seed, text));
        tackled = std::max(tackled, match->LongestTackled);
        sliding = std::max(sliding, match->LongestSliding);
        slides += match->BotSlides;
        getUps += match->BotGetUps;
        kicks += match->BotKicks;
        passes += match->BotPasses;
        shotGoals += match->ShotGoals;
        otherGoals += match->OtherGoals;
    }
    // The ordinary bots' pace; the flocking bots have theirs above.
    std::string byKind;
    // Each kind gets its own median for the note, while `goals` pools the single goals of the
    // three. The target is thus the median over all of those goals, not a median of medians, and a
    // kind with many goals weighs more.
    for (const auto& [name, matches] :
         {std::pair{"level 1", &results.Level1}, std::pair{"level 200", &results.Level200},
          std::pair{"no finger", &results.NoFinger}}) {
        std::vector<double> seconds;
        for (const MatchRecord& match : *matches)
            seconds.insert(seconds.end(), match.GoalSeconds.begin(), match.GoalSeconds.end());
        // A kind without goals is left out of the note rather than shown as 0.0 s.
        if (!seconds.empty())
            byKind += fmt::format("{}{} {:.1f} s", byKind.empty() ? "" : ", ", name, Median(seconds));
        goals.insert(goals.end(), seconds.begin(), seconds.end());
    }
    const double goal = Median(goals);
    if (!byKind.empty())
        report.Note("Median goal of the ordinary bots: " + byKind);
    if (!goals.empty())
        report.Target(fmt::format("Median goal {:.1f} s after kick-off, of {} goals", goal, goals.size()),
                      goal >= EarliestGoal && goal <= LatestGoal, true);
    // One escape in any match misses this, in a small run too; only the first is printed, however
    // many there are.
    report.Target(fmt::format("Left the stadium: {}", escapes.empty() ? "nothing" : escapes.front()), escapes.empty());
    report.Target(fmt::format("Positions that are not a number: {}", notANumber.empty() ? "none" : notANumber.front()),
                  notANumber.empty());
    report.Target(fmt::format("Longest stay Tackled {:.1f} s, Sliding {:.1f} s", tackled, sliding),
                  tackled <= LongestStay && sliding <= LongestStay);
    // A match that left no record cannot show up among the unfinished ones, so `Failed` is checked
    // beside them.
    report.Target(fmt::format("Matches that never reached the final whistle: {}, without a record: {}", unfinished,
                              results.Failed),
                  unfinished == 0 && results.Failed == 0);
    report.Note(fmt::format("Bots slid {} times, got up {} times, kicked {} times, of which {} passes", slides, getUps,
                            kicks, passes));
    report.Note(fmt::format("Goals from shots {}, dribbled, slid or knocked in {}", shotGoals, otherGoals));

    // A ratio of the totals, so long matches weigh more than short ones: 6,000 s played in 80 s of
    // processor time are 75 times real time.
    const double speed = processor > 0 ? played / processor : 0;
    if (played > 0)
        report.Target(fmt::format("Without drawing: {:.0f} times real time on one core", speed), speed >= LeastSpeed,
                      true);
    std::vector<double> frames;
    for (const MatchRecord& match : results.Drawn)
        frames.insert(frames.end(), match.FrameMilliseconds.begin(), match.FrameMilliseconds.end());
    if (!frames.empty()) {
        const double median = Median(frames), slow = Percentile(frames, 0.99);
        report.Target(fmt::format("Drawn at 540x960, High, software: median frame {:.1f} ms, 99th percentile {:.1f} "
                                  "ms, of {}",
                                  median, slow, frames.size()),
                      median <= LongestFrame && slow <= LongestFrame99, true);
        // There were frames, so `Drawn` has a first record; its peak stands for the drawn matches.
        report.Note(fmt::format("The drawn match held {:.0f} MB at its peak", results.Drawn.front().ResidentMegabytes));
    }
    ReportPicture(results.Drawn, "drawn match", nullptr, report);
    ReportCorners(results.Corners, "normal camera", report);
    ReportCorners(results.FramingCorners, "framing camera", report);
    std::vector<double> rush;
    int rushBots = 0;
    for (const MatchRecord& played : results.CoinRush) {
        rush.insert(rush.end(), played.FrameMilliseconds.begin(), played.FrameMilliseconds.end());
        // The largest number of bots of any of the rushes, while the frame times of all of them
        // are pooled.
        rushBots = std::max(rushBots, played.Bots);
    }
    if (!rush.empty()) {
        const double median = Median(rush), slow = Percentile(rush, 0.99);
        report.Target(fmt::format("Coin Rush, {} bots, drawn at 540x960, High, software: median frame {:.1f} ms, "
                                  "99th percentile {:.1f} ms, of {}",
                                  rushBots, median, slow, rush.size()),
                      median <= LongestFrame && slow <= LongestFrame99, true);
    }
    ReportPicture(results.CoinRush, "Coin Rush", "no ball in play", report);
    for (const MatchRecord& walk : results.Views) {
        // Needed before the next step, which skips the first frame and would otherwise start past
        // the end of an empty list.
        if (walk.FrameMilliseconds.empty())
            continue;
        // The game's first frame builds the renderer's shaders: it belongs to the start, which is timed in its window.
        const std::span<const double> opening(walk.FrameMilliseconds.begin() + 1, walk.FrameMilliseconds.end());
        // A walk of a single frame leaves the span empty, and there is no maximum to read.
        const double longest = opening.empty() ? 0 : *std::ranges::max_element(opening);
        report.Note(fmt::format("The game's first frame took {:.1f} ms", walk.FrameMilliseconds.front()));
        report.Target(fmt::format("Every view opened, drawn: longest frame {:.1f} ms of {}", longest, opening.size()),
                      longest <= LongestViewFrame, true);
        for (const std::string& slow : walk.SlowViews)
            report.Note("  " + slow);
        std::string unreached;
        for (const std::string& name : walk.Unreached)
            unreached += (unreached.empty() ? "" : ", ") + name;
        // Counts in a small run too, as reaching a button does not depend on the number of
        // matches.
        report.Target(fmt::format("Buttons that the walk through the views never reached: {}",
                                  unreached.empty() ? "none" : unreached),
                      unreached.empty());
    }
    for (const WindowRecord& window : results.Window) {
        report.Note(fmt::format("A bare window shows its first frame {:.2f} s after its start and holds {:.0f} MB",
                                window.BareSeconds, window.BareMegabytes));
        report.Target(
            fmt::format("The game in its window: Play can be tapped {:.2f} s after the start", window.MenuSeconds),
            window.MenuSeconds <= LongestStart, true);
        // Only the share of the frames' thread is judged. The share of the whole game includes the
        // renderer's threads and is printed for comparison.
        report.Target(fmt::format("The untouched menu: the frames' thread takes {:.1f} % of a core, the whole game "
                                  "{:.1f} % with the renderer's threads",
                                  100 * window.IdleLoopShare, 100 * window.IdleShare),
                      window.IdleLoopShare <= MostIdleShare, true);
        if (!window.FrameMilliseconds.empty())
            report.Note(fmt::format("Play in the window: median frame {:.1f} ms, 99th percentile {:.1f} ms, of {}",
                                    Median(window.FrameMilliseconds), Percentile(window.FrameMilliseconds, 0.99),
                                    window.FrameMilliseconds.size()));
        report.Target(fmt::format("The game in its window held {:.0f} MB at its peak", window.Megabytes),
                      window.Megabytes <= MostMegabytes, true);
    }
    for (const MatchRecord& scroll : results.League) {
        if (scroll.FrameMilliseconds.empty())
            continue;
        const double longest = *std::ranges::max_element(scroll.FrameMilliseconds);
        // The median is just printed; the longest frame is what has to stay within the limit that
        // also applies to opening a view.
        report.Target(fmt::format("A league of 10,000 rows, flicked: median frame {:.1f} ms, longest {:.1f} ms of {}",
                                  Median(scroll.FrameMilliseconds), longest, scroll.FrameMilliseconds.size()),
                      longest <= LongestViewFrame, true);
        // A count of views is the same on any machine, so unlike the times above it is held to its
        // limit in a small run too.
        report.Target(fmt::format("Row views of that list at once: {}", scroll.RowViews),
                      scroll.RowViews <= MostLeagueRowViews);
    }
    ReplyFigures(report, "handshake", ReplyKind::Handshake, results.Handshake);
    MatchStartFigures(report, results.MatchStarts);
    ReplyFigures(report, "ranking list", ReplyKind::Ranking, results.Rankings);
    ReportRewards(results.Rewards, report);
    // Reads the same records as the line above: a run of rewards carries the save costs as well,
    // whereas `results.Saves` holds the runs with delayed syncs.
    ReportSaves(results.Rewards, report);
    ReportSlowDisk(results.Saves, report);
    // Read last, since any of the calls above may still have turned it to false.
    return report.AllMet();
}

} // namespace Bench
