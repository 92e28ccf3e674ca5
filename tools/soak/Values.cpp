// Every remote setting, stored value and backend reply replaced in turn by an empty, zero, negative, huge and wrongly
// typed value: the game must still reach the menu and finish a match.

#include "Soak.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "leagues/LeaderboardController.h"
#include "playtest/Driver.h"
#include "standins/backend/LocalBackend.h"

#include <fmt/core.h>
#include <httplib.h>

#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

namespace Soak {

using namespace Engine;

namespace {

/// Members of a reply are followed this deep, and into the first item of an array.
constexpr int ReplyDepth = 4;

/// One value replaced: a remote setting, a stored preference or a member of a backend reply.
struct Case {
    enum class Kind { Setting, Stored, Reply } Of = Kind::Setting;
    std::string Key;       ///< The setting's or preference's key, or the reply's path.
    std::string Path;      ///< Of a reply: the members to the value, joined by '/'.
    std::string Value;     ///< JSON for a setting or a reply, an SQL literal for a preference.
    bool MenuOnly = false; ///< The game is only to reach its menu, where a tutorial stands before the play button.

    std::string Name() const {
        switch (Of) {
        case Kind::Setting: return fmt::format("setting {} = {}", Key, Value.substr(0, 40));
        case Kind::Stored: return fmt::format("preference {} = {}", Key, Value.substr(0, 40));
        case Kind::Reply: break;
        }
        return fmt::format("reply {} {} = {}", Key, Path, Value.substr(0, 40));
    }
};

/// The preference whose loss makes a new player of anybody, whom the first tutorial leads from the menu.
constexpr const char* Tutorials = "CompletedTutorials";

std::optional<std::string> ReachTutorial(Playtest::Driver& driver) {
    for (const char* menu : {"MainMenuPanel", "NewUpgradeSystemMainMenuPanel"}) {
        if (Ok(driver.Execute(fmt::format("until {} 60", menu))))
            return std::nullopt;
    }
    return "the menu did not come up; " + Where(driver);
}

/// The bad values of a setting of that kind.
std::vector<Json> BadSettings(const std::string& kind) {
    std::vector<Json> values = {Json(""), Json(0), Json(-1), Json(1e30), Json(std::string(20000, '9')), Json::Array()};
    values.push_back(kind == "text" ? Json::Object({{"a", 1}}) : Json("many"));
    if (kind == "int")
        values.push_back(Json(2.5));
    return values;
}

/// The bad values of a stored preference, as SQL literals.
const std::vector<std::string> BadStored = {"''",    "0",           "-1",      "9223372036854775807",
                                            "1e308", "'{not json'", "X'00FF'", "NULL"};

/// The bad values of a member of a reply that now holds `value`.
std::vector<Json> BadReplies(const Json& value) {
    return {Json(""), Json(0), Json(-1), Json(1e30), value.IsString() ? Json::Object() : Json("many")};
}

/// The names of a member's path: names of members, or "0" for an array's first item.
std::vector<std::string> Steps(const std::string& path) {
    std::vector<std::string> steps;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        steps.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return steps;
}

/// The member at the path; none when the reply has no such member.
std::optional<Json> MemberAt(const Json& root, const std::string& path) {
    Json at = root;
    for (const std::string& step : Steps(path)) {
        if (at.IsArray() && at.Size() > 0)
            at = at[0];
        else if (at.IsObject() && at.Has(step))
            at = at[step];
        else
            return std::nullopt;
    }
    return at;
}

/// The value with the member at `steps[from...]` replaced; unchanged when it has no such member.
Json Replaced(const Json& value, const std::vector<std::string>& steps, size_t from, const Json& with) {
    if (from == steps.size())
        return with;
    if (value.IsArray() && value.Size() > 0) {
        std::vector<Json> items = value.Items();
        items.front() = Replaced(items.front(), steps, from + 1, with);
        return Json::Array(items);
    }
    if (!value.IsObject() || !value.Has(steps[from]))
        return value;
    Json copy = value;
    copy.Set(steps[from], Replaced(value[steps[from]], steps, from + 1, with));
    return copy;
}

void Leaves(const Json& value, const std::string& path, int depth, std::vector<std::string>& into) {
    if (depth < ReplyDepth && value.IsObject()) {
        for (const auto& [name, member] : value.Members())
            Leaves(member, path.empty() ? name : path + "/" + name, depth + 1, into);
    } else if (depth < ReplyDepth && value.IsArray() && !value.Items().empty()) {
        Leaves(value.Items().front(), path + "/0", depth + 1, into);
    } else if (!path.empty()) {
        into.push_back(path);
    }
}

/// Stands between the game and its local backend, and spoils one member of one kind of reply; or, with no case, writes
/// down every reply that passes.
class ReplyProxy {
public:
    ReplyProxy(const std::filesystem::path& profile, const Case* spoiled)
        : _backend({.ProfileFolder = profile,
                    .RemoteSettings = Json::Object(),
                    .CountryCode = "US",
                    .Now = Engine::Expected(DateTime::ParseIso("2030-01-02T03:04:05Z"), "the replies' time"),
                    .Seed = 1,
                    .RankPrize = &Game::LeaderboardController::RankPrize}),
          _spoiled(spoiled) {
        _server.Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Forward(request, response); });
        _server.Post(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Forward(request, response); });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ReplyProxy(const ReplyProxy&) = delete;
    ReplyProxy& operator=(const ReplyProxy&) = delete;
    ~ReplyProxy() {
        _server.stop();
        _thread.join();
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _port); }

    /// Each path that was asked for, with the first reply that it had.
    std::map<std::string, Json> Seen() {
        const std::lock_guard lock(_mutex);
        return _seen;
    }

private:
    void Forward(const httplib::Request& request, httplib::Response& response) {
        httplib::Client backend(_backend.Url());
        const std::string type = request.get_header_value("Content-Type");
        const httplib::Result result =
            request.method == "POST" ? backend.Post(request.target, request.body, type) : backend.Get(request.target);
        if (!result) {
            response.status = 502;
            return;
        }
        response.status = result->status;
        std::string body = result->body;
        if (std::optional<Json> reply = Json::Parse(body); reply && reply->IsObject()) {
            {
                const std::lock_guard lock(_mutex);
                _seen.emplace(request.path, *reply);
            }
            if (_spoiled && _spoiled->Key == request.path)
                body = Replaced(*reply, Steps(_spoiled->Path), 0,
                                Engine::Expected(Json::Parse(_spoiled->Value), "a bad value"))
                           .ToText();
        }
        response.set_content(body, result->get_header_value("Content-Type"));
    }

    StandIns::LocalBackend _backend;
    const Case* _spoiled;
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::map<std::string, Json> _seen;
};

std::optional<std::string> Try(const Case& trial, const std::filesystem::path& profile, std::uint64_t seed) {
    std::filesystem::create_directories(profile);
    std::map<std::string, std::string> rows = ReadyPlayer(5);
    GameSetup setup{.Profile = profile, .Seed = seed};
    if (trial.Of == Case::Kind::Stored)
        rows[trial.Key] = trial.Value;
    if (trial.Of == Case::Kind::Setting)
        setup.Settings.Set(trial.Key, Engine::Expected(Json::Parse(trial.Value), "a bad value"));
    WritePreferences(profile, rows);
    const pid_t child = Fork(
        [&] {
            std::unique_ptr<ReplyProxy> proxy;
            if (trial.Of == Case::Kind::Reply) {
                proxy = std::make_unique<ReplyProxy>(profile, &trial);
                setup.Backend = proxy->Url();
            }
            const std::unique_ptr<Playtest::Driver> driver = StartGame(setup);
            const std::optional<std::string> fault = trial.MenuOnly ? ReachTutorial(*driver) : PlayThrough(*driver);
            if (fault)
                std::cerr << "soak: " << *fault << '\n';
            else if (Log::CaughtCount() > 0)
                std::cerr << "soak: the game caught an exception\n";
            return fault ? EXIT_FAILURE : Playtest::Driver::ExitStatus();
        },
        profile / "errors.txt");
    const Ending ending = Await(child, 300);
    if (ending.Finished && ending.Status == 0)
        return std::nullopt;
    const std::string errors = ReadText(profile / "errors.txt");
    const size_t said = errors.rfind("soak: ");
    return ending.Finished ? fmt::format("status {}: {}", ending.Status,
                                         said == std::string::npos ? errors.substr(0, 3000) : errors.substr(said))
                           : std::string("the game hung");
}

/// The replies of a whole run through the local backend, with none spoiled.
std::map<std::string, Json> RecordReplies(const std::filesystem::path& profile) {
    std::filesystem::create_directories(profile);
    WritePreferences(profile, ReadyPlayer(5));
    const pid_t child = Fork(
        [&] {
            ReplyProxy proxy(profile, nullptr);
            const std::unique_ptr<Playtest::Driver> driver = StartGame({.Profile = profile, .Backend = proxy.Url()});
            PlayThrough(*driver);
            Do(*driver, "tap League");
            Do(*driver, "wait 3");
            Json seen = Json::Object();
            for (const auto& [path, reply] : proxy.Seen())
                seen.Set(path, reply);
            std::ofstream(profile / "replies.json") << seen.ToText();
            return EXIT_SUCCESS;
        },
        profile / "errors.txt");
    Await(child, 300);
    std::map<std::string, Json> replies;
    if (const std::optional<Json> seen = Json::Parse(ReadText(profile / "replies.json"))) {
        for (const auto& [path, reply] : seen->Members())
            replies.emplace(path, reply);
    }
    if (replies.empty())
        throw std::runtime_error("no reply of the backend could be recorded");
    return replies;
}

} // namespace

int BadValues(const ValueRun& run) {
    const std::filesystem::path scratch = MakeFolder("velotrix-values");
    const Keys keys = FindKeys(scratch);
    std::vector<Case> cases;
    for (const auto& [key, kind] : keys.Remote) {
        for (const Json& value : BadSettings(kind))
            cases.push_back({.Of = Case::Kind::Setting, .Key = key, .Value = value.ToText()});
    }
    for (const std::string& key : keys.Stored) {
        for (const std::string& value : BadStored)
            cases.push_back({.Of = Case::Kind::Stored, .Key = key, .Value = value, .MenuOnly = key == Tutorials});
    }
    for (const auto& [path, reply] : RecordReplies(scratch / "replies")) {
        std::vector<std::string> members;
        Leaves(reply, "", 0, members);
        for (const std::string& member : members) {
            for (const Json& value : BadReplies(MemberAt(reply, member).value_or(Json())))
                cases.push_back({.Of = Case::Kind::Reply, .Key = path, .Path = member, .Value = value.ToText()});
        }
    }
    const size_t all = cases.size();
    if (run.Sample > 0 && static_cast<size_t>(run.Sample) < cases.size()) {
        Dice dice(run.Seed);
        std::vector<Case> sample;
        for (int taken = 0; taken < run.Sample; ++taken) {
            const size_t at = static_cast<size_t>(dice.Below(static_cast<int>(cases.size())));
            sample.push_back(cases[at]);
            cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(at));
        }
        cases = sample;
    }

    std::map<pid_t, std::chrono::steady_clock::time_point> deadlines;
    std::map<pid_t, size_t> trials;
    std::vector<std::string> faults;
    size_t next = 0;
    // Each trial runs in a process of its own that waits for its game; the deadline is that process's own.
    while (next < cases.size() || !trials.empty()) {
        while (next < cases.size() && static_cast<int>(trials.size()) < run.Jobs) {
            const size_t index = next++;
            const pid_t child = Fork(
                [&] {
                    const std::optional<std::string> fault =
                        Try(cases[index], scratch / fmt::format("case-{}", index), run.Seed + index);
                    std::filesystem::remove_all(scratch / fmt::format("case-{}", index));
                    if (fault)
                        std::ofstream(scratch / fmt::format("fault-{}.txt", index)) << *fault;
                    return EXIT_SUCCESS;
                },
                "");
            trials[child] = index;
            deadlines[child] = std::chrono::steady_clock::now() + std::chrono::seconds(400);
        }
        const std::pair<pid_t, Ending> awaited = AwaitAny(deadlines);
        const pid_t child = awaited.first;
        const Ending& ending = awaited.second;
        deadlines.erase(child);
        const size_t index = trials.at(child);
        trials.erase(child);
        const std::string fault = ReadText(scratch / fmt::format("fault-{}.txt", index));
        if (!fault.empty() || !ending.Finished)
            faults.push_back(fmt::format("{}: {}", cases[index].Name(), fault.empty() ? "the trial hung" : fault));
    }
    for (const std::string& fault : faults)
        std::cout << fault << (fault.ends_with('\n') ? "" : "\n");
    std::cout << fmt::format("{} of {} bad values tried ({} settings, {} preferences, {} kinds of reply): {} faults\n",
                             cases.size(), all, keys.Remote.size(), keys.Stored.size(),
                             RecordReplies(scratch / "again").size(), faults.size());
    if (faults.empty())
        std::filesystem::remove_all(scratch);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Soak
