/*
 * Runs one measurement of the game in this process and returns its figures as a `MatchRecord`.
 * `PlayMatch` hands over to `PlayIn`, which writes a profile and a settings file, starts a
 * `Driver` on them, and then either passes the driver to one of the special runs or plays a match
 * frame by frame. During a match `Watch` reads the pitch after every frame, while `PlayEvents`
 * feeds it the kicks and goals that are raised within the frame; both write to the same record.
 * The profile, settings, reply server and slowed syncs must be in place before the driver is
 * built. The functions after the unnamed namespace time and draw frames for these runs.
 */
#include "MatchBench.h"
#include "PictureWatch.h"
#include "Runs.h"
#include "SlowSyncs.h"

#include "app/Options.h"
#include "backend/OrvGmHelper.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"
#include "characters/input/PlayerController.h"
#include "content/pitch/PitchDimensions.h"
#include "engine/core/Global.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenDisplay.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/GoalReason.h"
#include "match/MatchController.h"
#include "playtest/Driver.h"
#include "playtest/MatchPlayer.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/Thumb.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <stdexcept>

namespace Bench {

using namespace Engine;
using namespace Game;

namespace {

/// The player's level in a walk through the views: the menu shows every button.
constexpr int ViewsLevel = 12;

/// How far past the walls a centre may be before it counts as gone: a capsule's radius and a little.
constexpr float StadiumSlack = 1.0f;

// Builds one SQL text and runs it in a single call. The `value` column has no type, so it takes
// the whole numbers of `rows` and the JSON text of the tutorials alike: {"Level", 12} becomes
// VALUES('Level', 12). Keys go into the text as they are, so they must hold no quote mark. A row
// already there under the same key is replaced.
void WritePreferences(const std::string& folder, const std::map<std::string, int>& rows) {
    sqlite3* database = nullptr;
    const std::string path = folder + "/preferences.sqlite";
    if (sqlite3_open(path.c_str(), &database) != SQLITE_OK)
        throw std::runtime_error("cannot write " + path);
    std::string sql = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value);";
    for (const auto& [key, value] : rows)
        sql += fmt::format("INSERT OR REPLACE INTO preferences VALUES('{}', {});", key, value);
    // A player who has been shown the upgrade screens, whose tutorials would otherwise stand before the play button.
    sql += R"(INSERT OR REPLACE INTO preferences VALUES('CompletedTutorials', )"
           R"('{"_list":["ClickUpgradesButton","BuyShootingUpgrade","NewUpgradeSystemSpeed"]}');)";
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    // Closes before the result is looked at, so that a failed statement does not leave the file
    // open when the exception goes out.
    sqlite3_close(database);
    if (result != SQLITE_OK)
        throw std::runtime_error("cannot write " + path);
}

// An infinity fails here as well as a NaN, so both end up in `NotANumber`.
bool IsFinite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// Looks at the pitch after every frame and keeps what the figures need.
class Watch {
public:
    // Keeps a reference, so the record must outlive the watch.
    Watch(MatchRecord& record) : _record(record) {}

    // Expects to be called once after every frame with `now` rising: kick-offs, goals and changes
    // of state are found by comparing this frame with the one before.
    void Look(const MatchController& match, double now) {
        const bool underWay = Playtest::MatchPlayer::IsUnderWay();
        // Only the step from not under way to under way sets the time, so a later kick-off
        // replaces the earlier one and each goal is measured from its own.
        if (underWay && !_underWay)
            _kickOff = now;
        _underWay = underWay;
        // The goal state may last many frames; testing the previous state counts it once. With a
        // kick-off at 30.0 s and the state first seen at 45.0 s, 15.0 is stored. Before any
        // kick-off there is nothing to measure from and the goal is left out.
        if (match.State == GameState::Goal && _lastState != GameState::Goal && _kickOff)
            _record.GoalSeconds.push_back(now - *_kickOff);
        _lastState = match.State;

        const GameFieldBehaviour& field = *match.GameField;
        for (const Ref<CharacterBehaviour>& character : match.Players()) {
            if (character)
                LookAt(*character, field, now);
        }
        if (const Ref<BallBehaviour> ball = match.Ball())
            LookAtBall(*ball, field, now);
        // Samples about once a second and only in play, so that pauses after goals do not weigh on
        // the spacing. The next time is set from `now`, not from the last due time, so a long
        // pause is not made up for by a burst of samples.
        if (underWay && match.State == GameState::Playing && now >= _nextSpacing) {
            _nextSpacing = now + 1.0;
            MeasureSpacing(match);
        }
    }

private:
    // The state a character was last seen in and when it was first seen in it.
    struct Stay {
        CharacterStates State = CharacterStates::Idle;
        double Since = 0;
    };

    void LookAt(const CharacterBehaviour& character, const GameFieldBehaviour& field, double now) {
        const std::string name =
            fmt::format("{} {}", character.Side() == Side::Home ? "home" : "away", character.Owner().Name());
        Check(name, character.Owner().Position(), field, now);

        // The first look at a character creates an Idle entry, so one first seen in another state
        // counts as having just entered it. The address is the key, as names need not be unique.
        Stay& stay = _stays[&character];
        const CharacterStates state = character.State();
        // Counts on the change of state, not on the state, so a slide of many frames is one slide.
        // A get-up is any change out of Tackled, whatever state follows.
        if (state != stay.State) {
            if (character.IsBot() && state == CharacterStates::Sliding)
                ++_record.BotSlides;
            if (character.IsBot() && stay.State == CharacterStates::Tackled)
                ++_record.BotGetUps;
            stay = {state, now};
        }
        // Zero in the frame of the change, then growing: tackled at 10.0 s and still so at 11.5 s
        // gives 1.5. Updating the maximum every frame also covers a state that has not ended when
        // the match does.
        const double stayed = now - stay.Since;
        if (state == CharacterStates::Tackled)
            _record.LongestTackled = std::max(_record.LongestTackled, stayed);
        if (state == CharacterStates::Sliding)
            _record.LongestSliding = std::max(_record.LongestSliding, stayed);
    }

public:
    /// A character has struck the ball: its impulse comes with the next physics step, so the kick is told by the
    /// strike itself, not by the ball's speed.
    void Kicked(const CharacterBehaviour& kicker) {
        // The human's kicks are neither counted nor remembered, so a ball he plays to a bot is no
        // bot pass.
        if (!kicker.IsBot())
            return;
        ++_record.BotKicks;
        _kicker = &kicker;
    }

    void Scored(GoalReason reason) { ++(reason == GoalReason::Shoot ? _record.ShotGoals : _record.OtherGoals); }

private:
    // Decides whether a bot's kick became a pass by who owns the ball next. While the ball is
    // loose the owner is null and `_kicker` is kept; the next owner settles it. A team-mate makes
    // it a pass, the human included; an opponent or the kicker himself does not.
    void LookAtBall(const BallBehaviour& ball, const GameFieldBehaviour& field, double now) {
        Check("the ball", ball.Owner().Position(), field, now);
        const CharacterBehaviour* owner = ball.BallOwner.Get();
        if (owner == _lastOwner)
            return;
        if (owner) {
            if (_kicker && owner != _kicker && owner->Side() == _kicker->Side())
                ++_record.BotPasses;
            // Forgotten at the first new owner, so one kick yields at most one pass: if an
            // opponent takes the ball and then loses it to a team-mate of the kicker, nothing is
            // counted.
            _kicker = nullptr;
        }
        _lastOwner = owner;
    }

    // Takes for each bot the distance to its nearest fellow bot in the same team, then one mean
    // over both teams. Three bots on a line at 0, 3 and 10 give 3, 3 and 7, a mean of about 4.33.
    // The human is left out on both sides of the comparison.
    void MeasureSpacing(const MatchController& match) {
        double total = 0;
        int counted = 0;
        for (const auto* team : {&match.HomePlayers(), &match.AwayPlayers()}) {
            for (const Ref<CharacterBehaviour>& bot : *team) {
                if (!bot || !bot->IsBot())
                    continue;
                double nearest = std::numeric_limits<double>::infinity();
                for (const Ref<CharacterBehaviour>& mate : *team) {
                    if (mate && mate != bot && mate->IsBot())
                        nearest =
                            std::min<double>(nearest, glm::distance(mate->Owner().Position(), bot->Owner().Position()));
                }
                // Still infinite when the bot has no fellow bot; adding it would make the whole
                // mean infinite.
                if (std::isfinite(nearest)) {
                    total += nearest;
                    ++counted;
                }
            }
        }
        if (counted > 0)
            _record.BotSpacing.push_back(total / counted);
    }

    // Compares the position with a box around the field's own position, its sides stretched by the
    // field's scale, plus the slack on every side, above and below.
    void Check(const std::string& name, Vec3 position, const GameFieldBehaviour& field, double now) {
        // Must come first: every comparison with a NaN is false, so such a point would also be
        // listed as an escape. Only the first one of the match is kept.
        if (!IsFinite(position)) {
            if (_record.NotANumber.empty())
                _record.NotANumber.push_back(fmt::format("{} at {:.2f} s", name, now));
            return;
        }
        using namespace PitchDimensions;
        const Vec3 scale = field.Scale();
        const Vec3 offset = position - field.Owner().Position();
        const bool inside = std::abs(offset.x) <= HalfWidth * scale.x + StadiumSlack &&
                            std::abs(offset.z) <= GroundHalfLength * scale.z + StadiumSlack &&
                            offset.y >= -StadiumSlack && offset.y <= WallHeight * scale.y + StadiumSlack;
        // The limit of three is for the whole match, not per character, and one that stays outside
        // is listed again in the next frame. It keeps a body that never returns from filling the
        // record. The figures are offsets from the field, not world positions.
        if (!inside && _record.Escapes.size() < 3)
            _record.Escapes.push_back(
                fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}) at {:.2f} s", name, offset.x, offset.y, offset.z, now));
    }

    MatchRecord& _record;
    std::map<const CharacterBehaviour*, Stay> _stays;
    const CharacterBehaviour* _lastOwner = nullptr;
    const CharacterBehaviour* _kicker = nullptr;
    std::optional<double> _kickOff;
    double _nextSpacing = 0;
    bool _underWay = false;
    GameState _lastState = GameState::Playing;
};

/// Hands the watch every strike of the ball and every goal for as long as it lives.
class PlayEvents {
public:
    // The handlers hold the watch by reference and hang on events shared by the whole game, so the
    // watch must outlive this object.
    explicit PlayEvents(Watch& watch)
        : _kicks(
              CharacterBehaviour::HitTheBall.Subscribe([&watch](CharacterBehaviour& kicker) { watch.Kicked(kicker); })),
          _goals(MatchController::GoalScored.Subscribe(
              [&watch](GoalReason reason, CharacterBehaviour*, Side) { watch.Scored(reason); })) {}
    ~PlayEvents() {
        CharacterBehaviour::HitTheBall.Unsubscribe(_kicks);
        MatchController::GoalScored.Unsubscribe(_goals);
    }
    // A copy would hold the same subscriptions and end them a second time.
    PlayEvents(const PlayEvents&) = delete;
    PlayEvents& operator=(const PlayEvents&) = delete;

private:
    Subscription _kicks, _goals;
};

// Prepares the profile, builds the driver and picks the run. When a setup asks for several special
// runs, the order of the tests below decides: rewards, a shaped reply, tables, views, slow syncs,
// Coin Rush, corners, league, and a plain match if none of them is asked for.
MatchRecord PlayIn(const MatchSetup& setup, std::uint64_t seed, const std::string& folder) {
    // The leagues' button shows from the league's level on, and every button of the menu from a walk's level.
    const int level = setup.League                                        ? std::max(setup.Level, LeagueLevel)
                      : setup.Views || setup.CornersOf || setup.SlowSyncs ? std::max(setup.Level, ViewsLevel)
                                                                          : setup.Level;
    // Level 1 with `Views` becomes 12 here, while 15 stays 15: a run may raise the level it was
    // given, never lower it.
    std::map<std::string, int> preferences = {{"Level", level}};
    if (setup.CornersOf)
        preferences.emplace("CurrentField", *setup.CornersOf);
    WritePreferences(folder, preferences);
    // The argument list below keeps bare pointers into `seedText`, `settings`, `folder` and
    // `backendUrl`, so these strings must stay alive and unchanged until the options are parsed.
    const std::string seedText = std::to_string(seed);
    const std::string settings = folder + "/settings.json";
    Json served = Json::Object({{"boidsEnabled", setup.Boids}, {"framingCameraEnabled", setup.Framing}});
    if (setup.CoinRush) {
        // Coin Rush from the first win on, with nothing else between the result and its offer.
        served = Json::Object({{"boidsEnabled", setup.Boids},
                               {"crEnabled", true},
                               {"crInitializeLevel", 0},
                               {"lootboxEnabled", false},
                               {"enableQuests", false}});
    }
    // Replaces the settings made above, so the flags for flocking and framing are not served in a
    // run with tables.
    if (!setup.Tables.empty())
        served = SettingsWithTables(setup.Tables);
    // The stream is a temporary that ends with this statement, which flushes and closes the file
    // before the driver can read it.
    std::ofstream(settings) << served.ToText();
    std::vector<const char*> arguments = {"velotrix-bench", "--profile",  folder.c_str(),         "--seed",
                                          seedText.c_str(), "--now",      "2030-01-02T03:04:05Z", "--size",
                                          "540x960",        "--settings", settings.c_str()};
    const ReplyKind kind = setup.Handshake ? ReplyKind::Handshake : ReplyKind::Ranking;
    // Declared ahead of the driver and therefore destroyed after it, so the server is still there
    // while the game shuts down.
    std::optional<ShapedBackend> backend;
    std::string backendUrl;
    if (!setup.Shape.empty()) {
        backendUrl = backend.emplace(kind, setup.Shape).Url();
        arguments.insert(arguments.end(), {"--backend", backendUrl.c_str()});
    }
    const std::optional<App::Options> options =
        App::Options::Parse(App::Program::Driver, static_cast<int>(arguments.size()), arguments.data());
    if (!options)
        throw std::logic_error("The options made here do not parse");
    // Comes before the driver is built, so that the syncs of the game's start are slowed too.
    if (setup.SlowSyncs)
        SlowSyncs::Slow(*setup.SlowSyncs);
    Playtest::Driver driver(*options);
    if (setup.Rewards)
        return FillRewardQueue(driver, seed, folder);
    // A shape with tables does not end here: the backend then only serves the reply, and the
    // frames up to the kick-off are what is timed. This returns before "until Play", whose frames
    // would go by outside the timing.
    if (backend && setup.Tables.empty()) {
        MatchRecord record = TakeShapedReply(driver, seed, *backend);
        record.Shape = setup.Shape;
        return record;
    }
    Expect(driver, "until Play");
    if (!setup.Tables.empty()) {
        MatchRecord record = StartMatch(driver, seed);
        // The name of the tables takes the place of a reply's shape, so that the record tells
        // which ones it was measured with.
        record.Shape = setup.Tables;
        return record;
    }
    if (setup.Views)
        return WalkViews(driver, seed);
    if (setup.SlowSyncs)
        return WatchSaves(driver, seed, *setup.SlowSyncs);
    if (setup.CoinRush)
        return PlayCoinRush(driver, seed);
    if (setup.CornersOf)
        return TourCorners(driver, seed);
    if (setup.League)
        return ScrollLeague(driver, seed);
    Expect(driver, "tap Play");
    if (!driver.RunUntil([] { return Playtest::MatchPlayer::IsUnderWay(); }, KickOffWaitSeconds))
        throw std::runtime_error("play has not begun");

    MatchRecord record;
    record.Seed = seed;
    const Ref<MatchController> match = CurrentMatch();
    Watch watch(record);
    // Declared after the watch, so it unsubscribes before the watch is gone.
    const PlayEvents events(watch);
    Playtest::Thumb thumb;
    std::unique_ptr<Playtest::ScriptedPlayer> player;
    const double startedAt = ProcessorSeconds();
    int frames = 0;
    // A bound in frames, so that a match that never reaches Over still ends the loop; `Ended` then
    // stays false.
    const int longest = static_cast<int>(LongestMatchSeconds / Playtest::Driver::FrameSeconds);
    while (match && match->State != GameState::Over && frames < longest) {
        if (setup.Finger) {
            // A scripted player serves one stretch of play. After it ends a new one is asked for
            // every frame until there is one, and the screen is left alone meanwhile.
            if (!player || player->HasPlayEnded())
                player = Playtest::ScriptedPlayer::ForPlayUnderWay();
            if (player)
                player->Act(thumb);
        }
        if (setup.DrawnFrames > 0)
            TimedFrame(driver, record);
        else
            driver.RunFrame();
        ++frames;
        // Time is counted in frames of fixed length from the first kick-off, not by a clock, so it
        // does not depend on how fast the machine is.
        if (match)
            watch.Look(*match, frames * Playtest::Driver::FrameSeconds);
        if (match && setup.DrawnFrames > 0 && Playtest::MatchPlayer::IsUnderWay()) {
            const Ref<CharacterBehaviour> human = match->PlayerController().GetPlayer();
            const Ref<BallBehaviour> ball = match->Ball();
            LookThroughCamera(ball ? &ball->Owner() : nullptr, human ? &human->Owner() : nullptr, record.Picture);
        }
        // Every frame in this mode went through `TimedFrame`, so 600 asked for leaves 600 entries
        // unless the match is over sooner.
        if (setup.DrawnFrames > 0 && frames >= setup.DrawnFrames)
            break;
    }
    record.ProcessorSeconds = ProcessorSeconds() - startedAt;
    record.PlayedSeconds = frames * Playtest::Driver::FrameSeconds;
    record.Ended = match && match->State == GameState::Over;
    if (match) {
        record.HomeScore = match->MatchStatistics().HomeTeamScore;
        record.AwayScore = match->MatchStatistics().AwayTeamScore;
    }
    return record;
}

} // namespace

// Turns any answer whose "ok" is not true into an exception with the command and the full answer,
// so a run stops at the step that failed.
void Expect(Playtest::Driver& driver, const std::string& command) {
    const Json answer = driver.Execute(command);
    if (answer["ok"] != Json(true))
        throw std::runtime_error(command + ": " + answer.ToText());
}

// Processor time of all threads of the process, so waiting does not count and several busy threads
// can add up to more than the clock on the wall. Only a difference of two calls is of use: 3 s and
// 250,000,000 ns read as 3.25.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The quality is set after the update and on every call, so the picture is drawn at High whatever
// level the frame has left behind.
void DrawFrame(Playtest::Driver& driver) {
    driver.RunFrame();
    Graphics::SetQualityLevel(Graphics::Quality::High);
    Global<OffscreenDisplay>().Draw();
}

// `SettingsWithTables` finds the long price list by its place, index 1, so the order matters.
const std::vector<std::string>& MatchStartTables() {
    static const std::vector<std::string> tables = {"built-in tables", "the longest price list taken",
                                                    "a price list that fills the handshake"};
    return tables;
}

// The list is sent as text that holds an array, not as a JSON array. The first 7 stands before the
// loop, which starts at 1, so the count is exactly the bound: a bound of 4 would give [7,7,7,7].
// Any other name gives empty settings.
Json SettingsWithTables(const std::string& tables) {
    Json settings = Json::Object();
    if (tables == MatchStartTables()[1]) {
        // As many prices as a reply may hold values, less those of the handshake and of the settings around them.
        std::string prices = "[7";
        for (size_t price = 1; price < Orvanta::OrvGmHelper::MostReplyValues - 100; ++price)
            prices += ",7";
        settings.Set("upgradeBasePriceList", prices + "]");
    }
    return settings; // the longest comes in the handshake of a `ShapedBackend`, as no settings file is that long
}

// The first entry of `FrameMilliseconds` is the whole tap on Play, which may span several frames;
// every later one is a single drawn frame.
MatchRecord StartMatch(Playtest::Driver& driver, std::uint64_t seed) {
    MatchRecord record;
    record.Seed = seed;
    const auto timed = [&record](const std::function<void()>& step) {
        const auto before = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        record.FrameMilliseconds.push_back(took.count());
    };
    DrawFrame(driver); // the first picture builds the renderer's shaders, which belongs to the game's start
    timed([&driver] { Expect(driver, "tap Play"); }); // the tap's frames together
    const int longest = static_cast<int>(KickOffWaitSeconds / Playtest::Driver::FrameSeconds);
    for (int frame = 0; frame < longest && !Playtest::MatchPlayer::IsUnderWay(); ++frame)
        timed([&driver] { DrawFrame(driver); });
    // The loop also ends when its frames run out, so the state is asked once more to tell a
    // kick-off from a timeout.
    if (!Playtest::MatchPlayer::IsUnderWay())
        throw std::runtime_error("play has not begun");
    return record;
}

void TimedFrame(Playtest::Driver& driver, MatchRecord& record) {
    const auto before = std::chrono::steady_clock::now();
    DrawFrame(driver);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
    record.FrameMilliseconds.push_back(took.count());
}

// Reads the kernel's high-water mark, given in kB: "VmHWM: 204800 kB" becomes 200. Returns 0 where
// there is no such file or line.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024.0;
    }
    return 0;
}

// The peak is read after the driver has been torn down, which loses nothing as the mark does not
// fall. It belongs to the process, so a second match here would inherit the first one's.
MatchRecord PlayMatch(const MatchSetup& setup, std::uint64_t seed, const std::string& folder) {
    MatchRecord record = PlayIn(setup, seed, folder);
    record.ResidentMegabytes = PeakResidentMegabytes();
    return record;
}

} // namespace Bench
