#include "Runs.h"

#include "backend/OrvGm.h"
#include "playtest/Driver.h"
#include "standins/backend/LoopbackServer.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

namespace Bench {

namespace {

constexpr double HandshakeWaitSeconds = 30;

std::string LongHandshakeReply() {
    std::string reply = R"({"ServerReturnCode":0,"playerId":77,"gameSettings":"{}")";
    for (int member = 0; member < HandshakeExtraMembers; ++member)
        reply += fmt::format(R"(,"x{}":{})", member, member);
    return reply + "}";
}

} // namespace

LongHandshakeBackend::LongHandshakeBackend()
    : _server(std::make_unique<StandIns::LoopbackServer>(
          StandIns::Endpoints{{"/tracker/initialize",
                               [reply = LongHandshakeReply()](const StandIns::BackendRequest&) {
                                   return StandIns::BackendReply{.Body = reply};
                               }}},
          Engine::DateTime::UtcNow(), 0)) {}

LongHandshakeBackend::~LongHandshakeBackend() = default;

std::string LongHandshakeBackend::Url() const {
    return _server->Url();
}

MatchRecord TakeLongHandshake(Playtest::Driver& driver, std::uint64_t seed) {
    MatchRecord record;
    record.Seed = seed;
    const int longest = static_cast<int>(HandshakeWaitSeconds / Playtest::Driver::FrameSeconds);
    for (int frame = 0; frame < longest && !Orvanta::OrvGm::IsInitialized(); ++frame) {
        const auto before = std::chrono::steady_clock::now();
        driver.RunFrame();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        if (Orvanta::OrvGm::IsInitialized())
            record.FrameMilliseconds.push_back(took.count());
    }
    if (record.FrameMilliseconds.empty())
        throw std::runtime_error("the long handshake was never taken");
    return record;
}

} // namespace Bench
