#pragma once

#include "standins/backend/Leagues.h"
#include "standins/backend/LoopbackServer.h"
#include "standins/backend/Promotion.h"

#include <filesystem>

namespace StandIns {

/// The backend of a player who has no other: a small server inside the program that speaks docs/backend.md.
class LocalBackend {
public:
    struct Settings {
        std::filesystem::path ProfileFolder;
        Engine::Json RemoteSettings; ///< The object that the handshake serves.
        std::string CountryCode;     ///< Where the player is taken to be.
        Engine::DateTime Now;
        std::uint64_t Seed = 0;
        StandIns::RankPrize RankPrize; ///< What the boards show beside each rank, and so what a season's end pays.
    };

    explicit LocalBackend(const Settings& settings);

    const std::string& Url() const { return _server.Url(); }

    /// Keeps the server's calendar in step with the game's.
    void SetNow(Engine::DateTime now) { _server.SetNow(now); }

private:
    Endpoints MakeEndpoints();
    BackendReply Initialize(const BackendRequest& request);

    std::string _remoteSettings;
    std::string _countryCode;
    Leagues _leagues;
    Promotion _promotion;
    StateFile _addressFile;
    LoopbackServer _server; ///< Last, so that it stops before what it serves from ends.
};

} // namespace StandIns
