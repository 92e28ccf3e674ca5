#include "MatchBench.h"

#include "app/Options.h"
#include "backend/OrvGm.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"
#include "coinrush/CoinRushController.h"
#include "content/pitch/PitchDimensions.h"
#include "data/GameConfig.h"
#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Ui.h"
#include "leagues/LeaderboardController.h"
#include "leagues/views/LeaderboardCellView.h"
#include "leagues/views/LeaderboardElement.h"
#include "leagues/views/LeaderboardPopup.h"
#include "leagues/views/LeaderboardScrollerElement.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/GoalReason.h"
#include "match/MatchController.h"
#include "match/SceneController.h"
#include "playtest/CoinRushPlayer.h"
#include "playtest/Driver.h"
#include "playtest/MatchPlayer.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/Thumb.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>

namespace Bench {

using namespace Engine;
using namespace Game;

namespace {

constexpr double KickOffWaitSeconds = 30;

/// The player's level in a walk through the views: the menu shows every button.
constexpr int ViewsLevel = 12;
constexpr double LongestMatchSeconds = 300; ///< Far beyond the match and its overtime.

/// How far past the walls a centre may be before it counts as gone: a capsule's radius and a little.
constexpr float StadiumSlack = 1.0f;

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
    sqlite3_close(database);
    if (result != SQLITE_OK)
        throw std::runtime_error("cannot write " + path);
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool IsFinite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

Json Numbers(const std::vector<double>& numbers) {
    Json array = Json::Array();
    for (const double number : numbers)
        array.Add(number);
    return array;
}

Json Texts(const std::vector<std::string>& texts) {
    Json array = Json::Array();
    for (const std::string& text : texts)
        array.Add(text);
    return array;
}

std::vector<double> NumbersOf(const Json& array) {
    std::vector<double> numbers;
    for (const Json& item : array.Items())
        numbers.push_back(item.AsDouble().value_or(0));
    return numbers;
}

std::vector<std::string> TextsOf(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : array.Items())
        texts.push_back(item.AsString().value_or(""));
    return texts;
}

/// Looks at the pitch after every frame and keeps what the figures need.
class Watch {
public:
    Watch(MatchRecord& record) : _record(record) {}

    void Look(const MatchController& match, double now) {
        const bool underWay = Playtest::MatchPlayer::IsUnderWay();
        if (underWay && !_underWay)
            _kickOff = now;
        _underWay = underWay;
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
        if (underWay && match.State == GameState::Playing && now >= _nextSpacing) {
            _nextSpacing = now + 1.0;
            MeasureSpacing(match);
        }
    }

private:
    struct Stay {
        CharacterStates State = CharacterStates::Idle;
        double Since = 0;
    };

    void LookAt(const CharacterBehaviour& character, const GameFieldBehaviour& field, double now) {
        const std::string name =
            fmt::format("{} {}", character.Side() == Side::Home ? "home" : "away", character.Owner().Name());
        Check(name, character.Owner().Position(), field, now);

        Stay& stay = _stays[&character];
        const CharacterStates state = character.State();
        if (state != stay.State) {
            if (character.IsBot() && state == CharacterStates::Sliding)
                ++_record.BotSlides;
            if (character.IsBot() && stay.State == CharacterStates::Tackled)
                ++_record.BotGetUps;
            stay = {state, now};
        }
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
        if (!kicker.IsBot())
            return;
        ++_record.BotKicks;
        _kicker = &kicker;
    }

    void Scored(GoalReason reason) { ++(reason == GoalReason::Shoot ? _record.ShotGoals : _record.OtherGoals); }

private:
    void LookAtBall(const BallBehaviour& ball, const GameFieldBehaviour& field, double now) {
        Check("the ball", ball.Owner().Position(), field, now);
        const CharacterBehaviour* owner = ball.BallOwner.Get();
        if (owner == _lastOwner)
            return;
        if (owner) {
            if (_kicker && owner != _kicker && owner->Side() == _kicker->Side())
                ++_record.BotPasses;
            _kicker = nullptr;
        }
        _lastOwner = owner;
    }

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
                if (std::isfinite(nearest)) {
                    total += nearest;
                    ++counted;
                }
            }
        }
        if (counted > 0)
            _record.BotSpacing.push_back(total / counted);
    }

    void Check(const std::string& name, Vec3 position, const GameFieldBehaviour& field, double now) {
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
    explicit PlayEvents(Watch& watch)
        : _kicks(
              CharacterBehaviour::HitTheBall.Subscribe([&watch](CharacterBehaviour& kicker) { watch.Kicked(kicker); })),
          _goals(MatchController::GoalScored.Subscribe(
              [&watch](GoalReason reason, CharacterBehaviour*, Side) { watch.Scored(reason); })) {}
    ~PlayEvents() {
        CharacterBehaviour::HitTheBall.Unsubscribe(_kicks);
        MatchController::GoalScored.Unsubscribe(_goals);
    }
    PlayEvents(const PlayEvents&) = delete;
    PlayEvents& operator=(const PlayEvents&) = delete;

private:
    Subscription _kicks, _goals;
};

void Expect(Playtest::Driver& driver, const std::string& command) {
    const Json answer = driver.Execute(command);
    if (answer["ok"] != Json(true))
        throw std::runtime_error(command + ": " + answer.ToText());
}

/// Frames drawn after each tap, long enough for a view's entrance and the pictures it paints.
constexpr int FramesPerTap = 45;

/// Milliseconds: a frame of a view that is kept, with the views that were open for it.
constexpr double SlowViewFrame = 50;

/// How long a walk through the views waits for a button that it means to tap.
constexpr double ButtonWaitSeconds = 3;

/// Far more items than one level unlocks.
constexpr int MostUnlocks = 10;

void DrawFrame(Playtest::Driver& driver) {
    driver.RunFrame();
    Graphics::SetQualityLevel(Graphics::Quality::High);
    Global<OffscreenDisplay>().Draw();
}

/// Draws and times frames, keeping the slowest and the views that were open for it.
class ViewWalk {
public:
    ViewWalk(Playtest::Driver& driver, MatchRecord& record) : _driver(driver), _record(record) {}

    void Frame() {
        const auto before = std::chrono::steady_clock::now();
        DrawFrame(_driver);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        _record.FrameMilliseconds.push_back(took.count());
        if (took.count() > SlowViewFrame)
            _record.SlowViews.push_back(fmt::format("{:.0f} ms at frame {} ({})", took.count(),
                                                    _record.FrameMilliseconds.size() - 1, OpenViews()));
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
        if (!FramesUntil([&] { return Tappable(name).has_value(); }, ButtonWaitSeconds)) {
            _record.Unreached.push_back(name);
            return false;
        }
        Input::FeedPointerDown(*Tappable(name));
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

/// Every view that a player reaches from the menu, each opened through its button and closed again; then a match
/// won and one lost, with their results.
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

/// The first of these names that can be tapped, waiting up to `seconds`; empty when none comes.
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

/// The waves that a rush sends in its time: the first, and one each time the spawn interval has fully passed.
int WavesOfARush() {
    const GameConfig& config = GameConfig::Instance();
    const float interval = config.CrSpawnInterval;
    return interval > 0.0f ? std::max(static_cast<int>(std::ceil(config.CrMatchDuration / interval)), 1) : 1;
}

/// Wins a match, takes the Coin Rush that its result offers, puts every wave of it on the pitch at once and plays it
/// with the scripted finger, drawing and timing each frame.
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
        const auto before = std::chrono::steady_clock::now();
        DrawFrame(driver);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        record.FrameMilliseconds.push_back(took.count());
        ++frames;
    }
    record.ProcessorSeconds = ProcessorSeconds() - startedAt;
    record.PlayedSeconds = frames * Playtest::Driver::FrameSeconds;
    record.Ended = player && player->HasPlayEnded();
    if (player)
        record.HomeScore = player->Score().AsInt().value_or(0);
    return record;
}

/// Times one frame and adds it to the record.
void TimedFrame(Playtest::Driver& driver, MatchRecord& record) {
    const auto before = std::chrono::steady_clock::now();
    DrawFrame(driver);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
    record.FrameMilliseconds.push_back(took.count());
}

constexpr int LeagueRows = 10'000;
constexpr int Flicks = 12;
constexpr int FlickFrames = 8; ///< Of the finger on the glass; the list coasts after.
constexpr int CoastFrames = 22;
constexpr float FlickStep = 50; ///< Window pixels a frame, so that the finger stays on the list.

/// The popup's League tab, given a ranking of 10,000 rows with the player in the middle, flicked up and down by the
/// finger while every frame is drawn and timed.
MatchRecord ScrollLeague(Playtest::Driver& driver, std::uint64_t seed) {
    Expect(driver, "tap League");
    Expect(driver, "until LeaderboardPopup 10");
    const Engine::Ref<Game::LeaderboardPopup> popup = Orvanta::Nav::Popup()->ActiveView().As<Game::LeaderboardPopup>();
    if (!popup || popup->Elements().empty() || !popup->Elements().front()->IsReady())
        throw std::runtime_error("the leagues have no list");
    Game::LeaderboardScrollerElement& list = *popup->Elements().front()->Scroller;
    Game::LeaderboardScrollerElement::Rows rows;
    for (int index = 0; index < LeagueRows; ++index) {
        auto row = std::make_shared<Game::LeagueEntryData>();
        row->PlayerId = index == LeagueRows / 2 ? Orvanta::OrvGm::PlayerId() : 1'000'000 + index;
        row->PlayerName = fmt::format("RIVAL{}", index + 1);
        row->PlayerRank = static_cast<std::uint32_t>(index + 1);
        row->PlayerScore = static_cast<float>(LeagueRows - index);
        row->CountryFlag = Game::LeaderboardController::Instance()->CountryFlags.GetFlag("FI");
        rows.push_back(std::move(row));
    }
    list.Initialize(rows, LeagueRows / 2, false, -1, -1, true, true);
    list.InitPlayerCellClone();
    for (int frame = 0; frame < FramesPerTap; ++frame)
        DrawFrame(driver);

    MatchRecord record;
    record.Seed = seed;
    const Rect area = list.RectTransform().WorldRect();
    const Vec2 middle{area.Center().x, static_cast<float>(Screen::Size().y) - area.Center().y};
    // The list's own views and its pinned row; the other tabs have lists of their own.
    SceneObject& tab = *list.Owner().Parent();
    const auto rowViews = [&tab] {
        return static_cast<int>(tab.GetAllInChildren<Game::LeaderboardCellView>(Search::All).size());
    };
    for (int flick = 0; flick < Flicks; ++flick) {
        const float direction = flick % 6 < 3 ? -1.0f : 1.0f; // three towards the top, three back, twice
        Vec2 finger = middle - Vec2(0, direction * FlickStep * FlickFrames / 2);
        Input::FeedPointerDown(finger);
        for (int frame = 0; frame < FlickFrames; ++frame) {
            finger.y += direction * FlickStep;
            Input::FeedPointerMove(finger);
            TimedFrame(driver, record);
        }
        Input::FeedPointerUp();
        for (int frame = 0; frame < CoastFrames; ++frame) {
            TimedFrame(driver, record);
            record.RowViews = std::max(record.RowViews, rowViews());
        }
    }
    return record;
}

MatchRecord PlayIn(const MatchSetup& setup, std::uint64_t seed, const std::string& folder) {
    // The leagues' button shows from the fourth level on, and every button of the menu from a walk's level.
    const int level = setup.League  ? std::max(setup.Level, 4)
                      : setup.Views ? std::max(setup.Level, ViewsLevel)
                                    : setup.Level;
    WritePreferences(folder, {{"Level", level}});
    const std::string seedText = std::to_string(seed);
    const std::string settings = folder + "/settings.json";
    Json served = Json::Object({{"boidsEnabled", setup.Boids}});
    if (setup.CoinRush) {
        // Coin Rush from the first win on, with nothing else between the result and its offer.
        served = Json::Object({{"boidsEnabled", setup.Boids},
                               {"crEnabled", true},
                               {"crInitializeLevel", 0},
                               {"lootboxEnabled", false},
                               {"enableQuests", false}});
    }
    std::ofstream(settings) << served.ToText();
    const std::array<const char*, 11> arguments = {"velotrix-bench", "--profile",  folder.c_str(),         "--seed",
                                                   seedText.c_str(), "--now",      "2030-01-02T03:04:05Z", "--size",
                                                   "540x960",        "--settings", settings.c_str()};
    const std::optional<App::Options> options =
        App::Options::Parse(App::Program::Driver, static_cast<int>(arguments.size()), arguments.data());
    Playtest::Driver driver(*options);
    Expect(driver, "until Play");
    if (setup.Views)
        return WalkViews(driver, seed);
    if (setup.CoinRush)
        return PlayCoinRush(driver, seed);
    if (setup.League)
        return ScrollLeague(driver, seed);
    Expect(driver, "tap Play");
    if (!driver.RunUntil([] { return Playtest::MatchPlayer::IsUnderWay(); }, KickOffWaitSeconds))
        throw std::runtime_error("play has not begun");

    MatchRecord record;
    record.Seed = seed;
    const Ref<MatchController> match = CurrentMatch();
    Watch watch(record);
    const PlayEvents events(watch);
    Playtest::Thumb thumb;
    std::unique_ptr<Playtest::ScriptedPlayer> player;
    const double startedAt = ProcessorSeconds();
    int frames = 0;
    const int longest = static_cast<int>(LongestMatchSeconds / Playtest::Driver::FrameSeconds);
    while (match && match->State != GameState::Over && frames < longest) {
        if (setup.Finger) {
            if (!player || player->HasPlayEnded())
                player = Playtest::ScriptedPlayer::ForPlayUnderWay();
            if (player)
                player->Act(thumb);
        }
        if (setup.DrawnFrames > 0) {
            const auto before = std::chrono::steady_clock::now();
            driver.RunFrame();
            Graphics::SetQualityLevel(Graphics::Quality::High);
            Global<OffscreenDisplay>().Draw();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
            record.FrameMilliseconds.push_back(took.count());
        } else {
            driver.RunFrame();
        }
        ++frames;
        if (match)
            watch.Look(*match, frames * Playtest::Driver::FrameSeconds);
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

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024.0;
    }
    return 0;
}

MatchRecord PlayMatch(const MatchSetup& setup, std::uint64_t seed, const std::string& folder) {
    MatchRecord record = PlayIn(setup, seed, folder);
    record.ResidentMegabytes = PeakResidentMegabytes();
    return record;
}

Json MatchRecord::ToJson() const {
    return Json::Object({{"seed", static_cast<std::int64_t>(Seed)},
                         {"home", HomeScore},
                         {"away", AwayScore},
                         {"ended", Ended},
                         {"goals", Numbers(GoalSeconds)},
                         {"played", PlayedSeconds},
                         {"processor", ProcessorSeconds},
                         {"escapes", Texts(Escapes)},
                         {"nan", Texts(NotANumber)},
                         {"tackled", LongestTackled},
                         {"sliding", LongestSliding},
                         {"slides", BotSlides},
                         {"getUps", BotGetUps},
                         {"kicks", BotKicks},
                         {"passes", BotPasses},
                         {"shotGoals", ShotGoals},
                         {"otherGoals", OtherGoals},
                         {"frames", Numbers(FrameMilliseconds)},
                         {"bots", Bots},
                         {"rowViews", RowViews},
                         {"slowViews", Texts(SlowViews)},
                         {"unreached", Texts(Unreached)},
                         {"resident", ResidentMegabytes},
                         {"spacing", Numbers(BotSpacing)}});
}

MatchRecord MatchRecord::FromJson(const Json& json) {
    MatchRecord record;
    record.Seed = static_cast<std::uint64_t>(json["seed"].AsLong().value_or(0));
    record.HomeScore = json["home"].AsInt().value_or(0);
    record.AwayScore = json["away"].AsInt().value_or(0);
    record.Ended = json["ended"].AsBool().value_or(false);
    record.GoalSeconds = NumbersOf(json["goals"]);
    record.PlayedSeconds = json["played"].AsDouble().value_or(0);
    record.ProcessorSeconds = json["processor"].AsDouble().value_or(0);
    record.Escapes = TextsOf(json["escapes"]);
    record.NotANumber = TextsOf(json["nan"]);
    record.LongestTackled = json["tackled"].AsDouble().value_or(0);
    record.LongestSliding = json["sliding"].AsDouble().value_or(0);
    record.BotSlides = json["slides"].AsInt().value_or(0);
    record.BotGetUps = json["getUps"].AsInt().value_or(0);
    record.BotKicks = json["kicks"].AsInt().value_or(0);
    record.BotPasses = json["passes"].AsInt().value_or(0);
    record.ShotGoals = json["shotGoals"].AsInt().value_or(0);
    record.OtherGoals = json["otherGoals"].AsInt().value_or(0);
    record.FrameMilliseconds = NumbersOf(json["frames"]);
    record.Bots = json["bots"].AsInt().value_or(0);
    record.RowViews = json["rowViews"].AsInt().value_or(0);
    record.SlowViews = TextsOf(json["slowViews"]);
    record.Unreached = TextsOf(json["unreached"]);
    record.ResidentMegabytes = json["resident"].AsDouble().value_or(0);
    record.BotSpacing = NumbersOf(json["spacing"]);
    return record;
}

} // namespace Bench
