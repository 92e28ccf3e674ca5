#pragma once

#include "standins/backend/Endpoint.h"

#include <atomic>
#include <memory>
#include <thread>

namespace httplib { // NOLINT(readability-identifier-naming): the HTTP library's own namespace
class Server;
}

namespace StandIns {

/// Serves endpoints over real HTTP on a free loopback port, from a thread of its own.
class LoopbackServer {
public:
    /// Is answering when it returns. Takes any free port when the preferred one is 0 or in use. Throws when it
    /// cannot listen.
    LoopbackServer(Endpoints endpoints, Engine::DateTime now, int preferredPort);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    int Port() const { return _port; }
    const std::string& Url() const { return _url; }

    /// Sets the time that the endpoints see.
    void SetNow(Engine::DateTime now) { _nowTicks = now.Ticks; }

private:
    Endpoints _endpoints;
    std::atomic<std::int64_t> _nowTicks;
    int _port = 0;
    std::string _url;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
};

} // namespace StandIns
