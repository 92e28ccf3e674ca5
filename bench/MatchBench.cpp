#include "MatchBench.h"

#include "app/Options.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"
#include "content/pitch/PitchDimensions.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/ui/Ui.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "playtest/Driver.h"
#include "playtest/MatchPlayer.h"
#include "playtest/Thumb.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>

namespace Bench {

using namespace Engine;
using namespace Game;

namespace {

constexpr double KickOffWaitSeconds = 30;
constexpr double LongestMatchSeconds = 300; ///< Far beyond the match and its overtime.

/// How far past the walls a centre may be before it counts as gone: a capsule's radius and a little.
constexpr float StadiumSlack = 1.0f;

/// A ball that leaves a bot faster than this was kicked, not lost.
constexpr float KickSpeed = 8.0f;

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

    void LookAtBall(const BallBehaviour& ball, const GameFieldBehaviour& field, double now) {
        Check("the ball", ball.Owner().Position(), field, now);
        const CharacterBehaviour* owner = ball.BallOwner.Get();
        if (owner == _lastOwner)
            return;
        if (!owner && _lastOwner && _lastOwner->IsBot() && glm::length(ball.PhysicsBody()->Velocity()) > KickSpeed) {
            ++_record.BotKicks;
            _kicker = _lastOwner;
        } else if (owner) {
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

void Expect(Playtest::Driver& driver, const std::string& command) {
    const Json answer = driver.Execute(command);
    if (answer["ok"] != Json(true))
        throw std::runtime_error(command + ": " + answer.ToText());
}

/// Frames drawn after each tap, long enough for a view's entrance and the pictures it paints.
constexpr int FramesPerTap = 45;

void DrawFrame(Playtest::Driver& driver) {
    driver.RunFrame();
    Graphics::SetQualityLevel(Graphics::Quality::High);
    Global<OffscreenDisplay>().Draw();
}

/// Taps the widget through the pointer, drawing and timing each frame from the press on.
void TimedTap(Playtest::Driver& driver, const std::string& name, MatchRecord& record) {
    const std::optional<Ui::Widget> widget = Ui::FindWidget(name);
    if (!widget || !widget->TapPoint)
        throw std::runtime_error("cannot tap " + name);
    Input::FeedPointerDown(*widget->TapPoint);
    for (int frame = 0; frame < FramesPerTap; ++frame) {
        if (frame == 1)
            Input::FeedPointerUp();
        const auto before = std::chrono::steady_clock::now();
        DrawFrame(driver);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        record.FrameMilliseconds.push_back(took.count());
    }
}

/// The shop with the whole catalogue: opened from the menu, through every tab, and closed again.
MatchRecord BrowseShop(Playtest::Driver& driver, std::uint64_t seed) {
    MatchRecord record;
    record.Seed = seed;
    // The menu's own first pictures are not the shop's.
    for (int frame = 0; frame < FramesPerTap; ++frame)
        DrawFrame(driver);
    for (const char* name : {"Customize", "Uniforms", "Balls", "Fields", "VIP", "Hats", "Close"})
        TimedTap(driver, name, record);
    return record;
}

} // namespace

MatchRecord PlayMatch(const MatchSetup& setup, std::uint64_t seed, const std::string& folder) {
    // The shop's buttons show from the third level on.
    WritePreferences(folder, {{"Level", setup.Shop ? std::max(setup.Level, 3) : setup.Level}});
    const std::string seedText = std::to_string(seed);
    const std::string settings = folder + "/settings.json";
    std::ofstream(settings) << Json::Object({{"boidsEnabled", setup.Boids}}).ToText();
    const std::array<const char*, 11> arguments = {"velotrix-bench", "--profile",  folder.c_str(),         "--seed",
                                                   seedText.c_str(), "--now",      "2030-01-02T03:04:05Z", "--size",
                                                   "540x960",        "--settings", settings.c_str()};
    const std::optional<App::Options> options =
        App::Options::Parse(App::Program::Driver, static_cast<int>(arguments.size()), arguments.data());
    Playtest::Driver driver(*options);
    Expect(driver, "until Play");
    if (setup.Shop)
        return BrowseShop(driver, seed);
    Expect(driver, "tap Play");
    if (!driver.RunUntil([] { return Playtest::MatchPlayer::IsUnderWay(); }, KickOffWaitSeconds))
        throw std::runtime_error("play has not begun");

    MatchRecord record;
    record.Seed = seed;
    const Ref<MatchController> match = CurrentMatch();
    Watch watch(record);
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
                         {"frames", Numbers(FrameMilliseconds)},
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
    record.FrameMilliseconds = NumbersOf(json["frames"]);
    record.BotSpacing = NumbersOf(json["spacing"]);
    return record;
}

} // namespace Bench
