#include "standins/backend/Leagues.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace StandIns {

using namespace Engine;

namespace {

constexpr int LeagueRewardSource = 1;
constexpr const char* NoRegion = "NaN";

Json RewardRecord(const Season& season, int rank, int prize) {
    const Json reward = Json::Object({{"mode", season.Mode}, {"rank", rank}, {"soft", prize}});
    return Json::Object({{"sourceType", LeagueRewardSource}, {"sourceId", season.Id}, {"reward", reward.ToText()}});
}

} // namespace

Leagues::Leagues(const std::filesystem::path& profileFolder, std::uint64_t seed, RankPrize rankPrize)
    : _file(profileFolder / "backend-leagues.json",
            "Each request that changes it tries again, and score increases are refused, to be sent again, until one "
            "can be kept."),
      _rankPrize(std::move(rankPrize)), _random(seed) {
    const Json state = _file.Load();
    for (const Json& stored : state["seasons"].Items()) {
        if (const std::optional<Season> season = Season::FromJson(stored))
            _seasons[season->Mode] = *season;
    }
    TakePlayerData(state["playerData"].ToText());
}

Json Leagues::Visit(const BackendRequest& request, const std::string& countryCode) {
    TakePlayerData(request.Field("lbPlayerData"));
    Json boards = Json::Array();
    Json rewards = Json::Array();
    for (int mode = 0; mode < BoardRules::ModeCount; ++mode) {
        if (!_seasons.contains(mode))
            _seasons.emplace(mode, Begin(mode, 1, countryCode, request.Now));
        Season& season = _seasons.at(mode);
        if (request.Now >= season.EndsOn()) {
            const int rank = RankOfPlayer(season, season.EndsOn());
            if (const int prize = Prize(season, rank); prize > 0)
                rewards.Add(RewardRecord(season, rank, prize));
            season = Begin(mode, season.NextLevel(rank), countryCode, request.Now);
        }
        boards.Add(season.ToRecord());
    }
    // Answered even when it cannot be saved: what it began begins again, and a prize that it pays again has the id
    // that the game knows as paid.
    (void)Save();

    Json members = Json::Object({{"leaderboards", boards.ToText()}});
    if (rewards.Size() > 0)
        members.Set("rewards", rewards.ToText());
    return members;
}

Season Leagues::Begin(int mode, int level, const std::string& countryCode, DateTime now) {
    const int id = NextSeasonId(now);
    return {.Id = id,
            .Mode = mode,
            .Level = level,
            .Region = mode == BoardRules::Regional ? countryCode : NoRegion,
            .StartsOn = DateTime::From(now.Split()), // Whole seconds, as it is stored.
            .Seed = static_cast<std::int64_t>(_random.Next() ^ static_cast<std::uint64_t>(id)),
            .PlayerLevel = _playerData["playerLevel"].AsInt().value_or(1)};
}

int Leagues::NextSeasonId(DateTime now) const {
    int lastId = 0;
    for (const auto& entry : _seasons)
        lastId = std::max(lastId, entry.second.Id);
    if (lastId > 0 && lastId < std::numeric_limits<int>::max())
        return lastId + 1;
    // Afresh, as after the file was lost, while the game knows the prizes that it paid by their seasons' ids. From here
    // the ids grow by the boards' count in an hour at most, as no board begins again within a day of its start, and a
    // season that has paid began a day ago at least: the hours since 1970 times the boards' count lie above its id.
    const std::int64_t hours = (now - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerHour;
    return static_cast<int>(
        std::clamp<std::int64_t>(hours * BoardRules::ModeCount, 1, std::numeric_limits<int>::max()));
}

BackendReply Leagues::Refresh(const BackendRequest& request) {
    return BackendReply::Success(Visit(request, request.Field("countryCode")));
}

BackendReply Leagues::GetRankingList(const BackendRequest& request) {
    Json rankings = Json::Array();
    for (const Season* season : Named(request))
        rankings.Add(Ranking(*season, request.Now));
    return {.Body = rankings.ToText()};
}

BackendReply Leagues::IncreaseScore(const BackendRequest& request) {
    const std::optional<int> delta = Text::ParseInt(request.Field("deltaScore"));
    const std::vector<Season*> seasons = Named(request);
    if (!delta || seasons.empty())
        return BackendReply::BadRequest();

    TakePlayerData(request.Field("playerData"));
    // An increase posted again, its reply lost on the way, counts nothing and gets the rankings as they stand.
    const std::string increaseId = request.Field("increaseId");
    Json rankings = Json::Array();
    std::vector<Season> before;
    for (Season* season : seasons) {
        const int previousRank = RankOfPlayer(*season, request.Now);
        before.push_back(*season);
        if (increaseId.empty() || season->Count(increaseId)) {
            const std::int64_t score = std::int64_t{season->Score} + *delta;
            season->Score = static_cast<int>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<int>::max()));
        }
        rankings.Add(Ranking(*season, request.Now).Set("previousRank", previousRank));
    }
    if (!Save()) {
        // Taken, the points would be gone at the next start: refused, they are kept by the game and sent again.
        for (size_t index = 0; index < seasons.size(); ++index)
            *seasons[index] = before[index];
        return BackendReply::Unavailable();
    }
    return {.Body = rankings.ToText()};
}

std::vector<Season*> Leagues::Named(const BackendRequest& request) {
    const std::vector<std::string> ids = Text::Split(request.Field("leaderboards"), ',');
    std::vector<Season*> named;
    for (auto& [mode, season] : _seasons) {
        if (request.Now < season.EndsOn() && std::ranges::find(ids, std::to_string(season.Id)) != ids.end())
            named.push_back(&season);
    }
    return named;
}

std::vector<Standing> Leagues::Standings(const Season& season, DateTime now) const {
    std::vector<Standing> standings = _rivals.Of(season, now);
    standings.push_back({LocalPlayerId, season.Score, _playerData.ToText()});
    std::ranges::stable_sort(standings, std::greater(), &Standing::Score);
    return standings;
}

int Leagues::RankOfPlayer(const Season& season, DateTime now) const {
    const std::vector<Standing> standings = Standings(season, now);
    return static_cast<int>(std::ranges::find(standings, LocalPlayerId, &Standing::PlayerId) - standings.begin()) + 1;
}

Json Leagues::Ranking(const Season& season, DateTime now) const {
    Json players = Json::Array();
    for (const Standing& standing : Standings(season, now)) {
        players.Add(Json::Object({{"playerId", standing.PlayerId},
                                  {"rank", players.Size() + 1},
                                  {"score", standing.Score},
                                  {"playerData", standing.PlayerData}}));
    }
    return Json::Object({{"leaderboardId", season.Id}, {"players", players}});
}

int Leagues::Prize(const Season& season, int rank) const {
    return _rankPrize(season.Pool(), season.Rules().RewardedPlayerCount, static_cast<std::uint32_t>(rank));
}

void Leagues::TakePlayerData(const std::string& text) {
    if (const std::optional<Json> data = Json::Parse(text); data && data->IsObject())
        _playerData = *data;
}

bool Leagues::Save() const {
    Json seasons = Json::Array();
    for (const auto& [mode, season] : _seasons)
        seasons.Add(season.ToJson());
    return _file.Save(Json::Object({{"seasons", seasons}, {"playerData", _playerData}}));
}

} // namespace StandIns
