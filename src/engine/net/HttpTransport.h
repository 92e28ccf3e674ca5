#pragma once

#include "engine/device/Service.h"
#include "engine/net/HttpTransfer.h"

#include <memory>

namespace Engine {

/// The service that carries requests for Http. This base carries none: every request fails.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Takes a transfer on; it is ended by a later Poll.
    virtual void Start(const std::shared_ptr<HttpTransfer>& transfer) { transfer->Fail("There is no network"); }

    /// Drops a transfer that has not ended.
    virtual void Cancel(const HttpTransfer& /*transfer*/) {}

    /// Moves bytes without blocking and ends the transfers that are through.
    virtual void Poll() {}

    /// Blocks while a transfer younger than `seconds` of wall-clock time is on its way.
    virtual void AwaitYoungTransfers(float /*seconds*/) {}
};

} // namespace Engine
