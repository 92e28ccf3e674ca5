#pragma once

#include "engine/net/HttpTransport.h"

#include <vector>

namespace Engine {

/// Carries requests over libcurl's multi interface, on the calling thread. Certificates are always verified.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(const std::shared_ptr<HttpTransfer>& transfer) override;
    void Cancel(const HttpTransfer& transfer) override;
    void Poll() override;
    void AwaitYoungTransfers(float seconds) override;

private:
    class Job;

    /// Lets curl work once; true when that brought new bytes.
    bool Perform();

    /// Ends every transfer that is under way, after curl's multi interface has failed with this code.
    void AbortAll(int failure);

    bool _isCurlReady;
    void* _multi;
    std::vector<std::unique_ptr<Job>> _jobs;
};

} // namespace Engine
