/*
 * Wires the local backend together: the constructor builds the leagues and the promotion, ties
 * their methods to request paths and gives that table to a server that answers from its own
 * thread. The handshake gathers the settings, the promotion and the boards into one reply. The
 * endpoints work on members of this object, so these must be built before the server and outlive
 * it.
 */
#include "standins/backend/LocalBackend.h"

namespace StandIns {

using namespace Engine;

namespace {

Json GameSettings() {
    return Json::Object({{"trackProgress", true},
                         {"pushEnabled", true},
                         {"liveTuneEnabled", true},
                         {"subscriptionEnabled", false},
                         {"crossPromotionEnabled", true},
                         {"leaderboardEnabled", true}});
}

/// For reports, which nobody here would read.
BackendReply Acknowledge(const BackendRequest& /*request*/) {
    return BackendReply::Success();
}

} // namespace

// The game stores addresses that point here, such as a promotion's, so the server keeps its port when it can.
LocalBackend::LocalBackend(const Settings& settings)
    : _remoteSettings(settings.RemoteSettings.ToText()), _countryCode(settings.CountryCode),
      _leagues(settings.ProfileFolder, settings.Seed, settings.RankPrize), _promotion(settings.ProfileFolder),
      _addressFile(settings.ProfileFolder / "backend-address.json", "The next start may serve on another port."),
      _server(MakeEndpoints(), settings.Now, _addressFile.Load()["port"].AsInt().value_or(0)) {
    // Saves the port that the server really got, which differs from the loaded one when that was
    // missing or taken.
    _addressFile.Save(Json::Object({{"port", _server.Port()}}));
}

// Runs while the server member is being built, and requests can arrive before the constructor's
// body starts, so whatever an endpoint uses must be declared ahead of the server.
Endpoints LocalBackend::MakeEndpoints() {
    return {
        {"/tracker/initialize", std::bind_front(&LocalBackend::Initialize, this)},
        {"/tracker/updateSession", Acknowledge},
        {"/tracker/updatePlayerProgress", Acknowledge},
        {"/tracker/performance", Acknowledge},
        {"/tracker/updatePlayerAppsFlyerAttributes", Acknowledge},
        {"/tracker/updatePlayerPushAttributes", Acknowledge},
        {"/tracker/updatePlayerAdvertiserId", Acknowledge},
        {"/crossPromotion/getPromotion", std::bind_front(&Promotion::GetPromotion, &_promotion)},
        {Promotion::VideoPath, std::bind_front(&Promotion::Video, &_promotion)},
        {"/crossPromotion/impression", Acknowledge},
        {"/crossPromotion/attribution", Acknowledge},
        {"/crossPromotion/click", Acknowledge},
        {"/leaderboard/refreshLeaderboardData", std::bind_front(&Leagues::Refresh, &_leagues)},
        {"/leaderboard/getRankingList", std::bind_front(&Leagues::GetRankingList, &_leagues)},
        {"/leaderboard/increaseScore", std::bind_front(&Leagues::IncreaseScore, &_leagues)},
    };
}

BackendReply LocalBackend::Initialize(const BackendRequest& request) {
    // Both settings members are JSON written as text inside the JSON, while the promotion is a
    // plain object.
    Json members = Json::Object({{"playerId", LocalPlayerId},
                                 {"gameSettings", GameSettings().ToText()},
                                 {"serverTime", UnixMilliseconds(request.Now)},
                                 {"countryCode", _countryCode},
                                 {"settings", _remoteSettings},
                                 {"crossPromotion", Promotion::Offer(request.BaseUrl)}});
    // Only the field's presence counts, not its value. With it the leagues are not visited, so
    // this handshake neither starts nor settles a season.
    if (!request.Fields.contains("notReadyForLb")) {
        for (const auto& [name, value] : _leagues.Visit(request, _countryCode).Members())
            members.Set(name, value);
    }
    return BackendReply::Success(members);
}

} // namespace StandIns
