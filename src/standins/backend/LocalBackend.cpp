#include "standins/backend/LocalBackend.h"

namespace StandIns {

using namespace Engine;

namespace {

/// Each profile has a backend of its own, so there is only ever one player.
constexpr std::int64_t PlayerId = 1;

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

LocalBackend::LocalBackend(const Settings& settings)
    : _remoteSettings(settings.RemoteSettings.ToText()), _countryCode(settings.CountryCode),
      _server(MakeEndpoints(), settings.Now) {}

Endpoints LocalBackend::MakeEndpoints() {
    return {
        {"/tracker/initialize", std::bind_front(&LocalBackend::Initialize, this)},
        {"/tracker/updateSession", Acknowledge},
        {"/tracker/updatePlayerProgress", Acknowledge},
        {"/tracker/performance", Acknowledge},
        {"/tracker/updatePlayerAppsFlyerAttributes", Acknowledge},
        {"/tracker/updatePlayerPushAttributes", Acknowledge},
        {"/tracker/updatePlayerAdvertiserId", Acknowledge},
    };
}

BackendReply LocalBackend::Initialize(const BackendRequest& request) {
    return BackendReply::Success(Json::Object({{"playerId", PlayerId},
                                               {"gameSettings", GameSettings().ToText()},
                                               {"serverTime", UnixMilliseconds(request.Now)},
                                               {"countryCode", _countryCode},
                                               {"settings", _remoteSettings}}));
}

} // namespace StandIns
