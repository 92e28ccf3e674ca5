#pragma once

#include "engine/core/Routine.h"
#include "engine/net/HttpTransfer.h"

#include <memory>

namespace Engine {

/// A request that has been sent. The request goes on when the last copy of this is dropped.
class HttpCall {
public:
    explicit HttpCall(std::shared_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {}

    bool IsDone() const { return _transfer->IsDone; }
    float Progress() const { return _transfer->Progress; }
    const HttpRequest& Request() const { return _transfer->Request; }
    const HttpResponse& Response() const { return _transfer->Response; }

    /// For a routine: `co_await call.Done();`.
    Wait Done() const;

    /// Ends the request at once, as a failure.
    void Abort();

private:
    std::shared_ptr<HttpTransfer> _transfer;
};

/// Requests that never block a frame. They end on the main thread, in the input phase.
namespace Http {

/// Anything but an http or https address fails, and so does everything while the network is not reachable.
HttpCall Send(HttpRequest request);

HttpCall Get(std::string url);

/// A time-out of 0 waits for ever.
HttpCall Post(std::string url, Form form, float timeoutSeconds = 0.0f);

/// Moves the requests on and times them out. Every frame does this; call it only while no frames run.
void Update();

} // namespace Http
} // namespace Engine
