#pragma once

#include "support/EngineTest.h"
#include "support/ScriptedServer.h"
#include "support/SwitchedNetwork.h"
#include "support/TemporaryFolder.h"

#include "engine/core/Json.h"
#include "engine/device/Network.h"

/// The application base and the real backend client, talking HTTP to a scripted server.
class BackendTest : public EngineTest {
protected:
    using Reply = ScriptedServer::Reply;
    using Members = std::vector<std::pair<std::string, Engine::Json>>;

    static constexpr std::int64_t PlayerId = 5'000'000'001;

    BackendTest();

    /// A reply with the return code 0 and these members.
    static Reply Success(const Members& members = {});

    /// A handshake's reply with every server flag on, and these members added or replaced.
    static Reply Handshake(const Members& members = {});

    /// Builds the scene; the handshake follows with the next frames.
    void Launch();

    /// Launches against that handshake and runs until the application is initialised.
    void Start(const Members& handshake = {});

    /// Frames normally wait for every reply; a test whose server stays silent calls this first.
    void ExpectSilence() { _patienceSeconds = 0.5f; }

    int RequestCount(const std::string& path) const { return static_cast<int>(_server.Requests(path).size()); }
    ScriptedServer::Request LastRequest(const std::string& path) const;

    ScriptedServer _server;
    SwitchedNetwork& _network = Engine::InstallService<Engine::Network, SwitchedNetwork>();
    TemporaryFolder _cache;

private:
    float _patienceSeconds = 30;
};
