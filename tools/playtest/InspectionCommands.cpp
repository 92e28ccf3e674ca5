/*
 * Answers questions about the running game without running a frame or feeding any input. Each
 * handler reads the game's controllers and singletons at the moment of the call and packs what it
 * finds into a JSON object. Where there is no camera or no such setting, the answer holds null
 * instead of failing. The handlers become reachable through the command table that is filled at
 * the end.
 */
#include "backend/OrvGm.h"
#include "data/config/OrvRemoteSettingsProvider.h"
#include "data/player/OrvPlayerData.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "leagues/OrvLeaderboardController.h"
#include "match/GameBaseController.h"
#include "playtest/Commands.h"
#include "services/InternetConnectionController.h"

namespace Playtest {

using namespace Engine;
using namespace Orvanta;

namespace {

// Indexed by the number of a board's state, so the order must follow that enum. `at` throws for a
// number past the seven names instead of reading beyond them.
constexpr std::array StateNames = {"NotInitialized", "NotUpdated", "Updated",         "UpdatedWithNoChange",
                                   "Pending",        "Expired",    "WaitingIdRefresh"};

Json Status(Driver&, const Arguments&) {
    const VirtualCamera* camera = CameraRig::Live();
    return Json::Object({{"time", Time::RealTime()},
                         {"now", DateTime::UtcNow().ToIso()},
                         {"initialized", GameBaseController::IsInitialized()},
                         {"connected", InternetConnectionController::HasConnection()},
                         {"playerId", OrvGm::PlayerId()},
                         {"serverTime", OrvGm::ServerTimeNow().ToIso()},
                         {"renderScale", Screen::RenderScale()},
                         {"targetFrameRate", Time::TargetFrameRate()},
                         {"camera", camera ? Json(camera->Owner().Name()) : Json()}});
}

// Gives null for a key that the settings lack. The `HasKey` test keeps that apart from a key whose
// value is an empty string, since the fallback for `GetString` is empty too.
Json Setting(Driver&, const Arguments& arguments) {
    const OrvRemoteSettingsProvider& settings = OrvGm::RemoteSettings();
    const std::string& key = arguments.Word(0);
    return Json::Object({{"value", settings.HasKey(key) ? Json(settings.GetString(key, "")) : Json()}});
}

Json Describe(const Leaderboard& board) {
    Json description = Json::Object({{"id", board.LeaderboardId()},
                                     {"mode", static_cast<int>(board.Data.Mode)},
                                     {"level", std::int64_t{board.Data.Level}},
                                     {"state", StateNames.at(static_cast<size_t>(board.State()))},
                                     {"remaining", board.RemainingSeconds}});
    // Rank and score appear only when the ranking has been loaded and the player is on it. A
    // negative index means not listed, and it must be ruled out before the cast to `size_t` turns
    // it into a huge one.
    if (const int index = board.GetPlayerIndexById(OrvGm::PlayerId()); index >= 0 && board.RankingData) {
        const PlayerProfile& row = board.RankingData->Players[static_cast<size_t>(index)];
        description.Set("rank", std::int64_t{row.Rank}).Set("score", std::int64_t{row.Score});
    }
    return description;
}

// Until the controller is initialized the list is empty, so a caller can ask again later without
// handling an error.
Json Boards(Driver&, const Arguments&) {
    const OrvLeaderboardController& controller = *OrvLeaderboardController::Instance();
    Json boards = Json::Array();
    if (controller.IsInitialized()) {
        for (const int id : OrvPlayerData::LeagueIds())
            boards.Add(Describe(*controller.GetLeaderboardById(id)));
    }
    return Json::Object({{"boards", boards}});
}

} // namespace

void AddInspectionCommands(CommandTable& commands) {
    commands["status"] = Status;
    commands["setting"] = Setting;
    commands["boards"] = Boards;
}

} // namespace Playtest
