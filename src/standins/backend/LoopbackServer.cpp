#include "standins/backend/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>

namespace StandIns {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr size_t MaxRequestBytes = size_t{1} << 20;
constexpr int StatusNotFound = 404;

} // namespace

LoopbackServer::LoopbackServer(Endpoints endpoints, Engine::DateTime now, int preferredPort)
    : _endpoints(std::move(endpoints)), _nowTicks(now.Ticks), _server(std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const auto endpoint = _endpoints.find(request.path);
        if (endpoint == _endpoints.end()) {
            response.status = StatusNotFound;
            return;
        }
        const BackendReply reply =
            endpoint->second({{request.params.begin(), request.params.end()}, {_nowTicks}, _url});
        response.status = reply.Status;
        response.set_content(reply.Body, reply.ContentType);
    };
    _server->Get(".*", answer).Post(".*", answer);
    _server->set_payload_max_length(MaxRequestBytes);
    _server->set_keep_alive_max_count(1);
    _server->set_tcp_nodelay(true);
    // One worker answers in the order of asking, which keeps a run repeatable and the endpoints free of locks.
    _server->new_task_queue = [] { return new httplib::ThreadPool(1); };

    // The library's own options would let two games share a port, and with it their requests.
    _server->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const bool gotPreferred =
        preferredPort > 0 && std::in_range<std::uint16_t>(preferredPort) && _server->bind_to_port(Host, preferredPort);
    _port = gotPreferred ? preferredPort : _server->bind_to_any_port(Host);
    if (_port < 0)
        throw std::runtime_error("the local backend cannot listen on loopback");
    _url = fmt::format("http://{}:{}", Host, _port);
    _thread = std::thread([this] { _server->listen_after_bind(); });

    // A server that is stopped before it runs would never end.
    while (!_server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    _server->stop();
    _thread.join();
}

} // namespace StandIns
