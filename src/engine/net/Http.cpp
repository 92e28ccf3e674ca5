/*
 * Starts requests, gives each a shared transfer that callers watch through HttpCall, and ends
 * those that run out of time. Send either fails a transfer at once or hands it to the transport;
 * Update, run in each input phase, moves the transport on and then checks the deadlines.
 */
#include "engine/net/Http.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/device/Network.h"
#include "engine/device/Service.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/Url.h"

namespace Engine {
namespace {

struct Deadlines {
    struct Entry {
        std::shared_ptr<HttpTransfer> Transfer;
        double RealTime;
    };

    Deadlines() { FrameLoop::Add(Phase::Input, Http::Update); }

    std::vector<Entry> Entries;
};

void GiveUp(HttpTransfer& transfer, std::string reason) {
    // A transfer that has ended keeps its outcome, so aborting late or twice changes nothing.
    if (transfer.IsDone)
        return;
    Service<HttpTransport>().Cancel(transfer);
    transfer.Fail(std::move(reason));
}

} // namespace

Wait HttpCall::Done() const {
    // The condition holds its own share of the transfer, so it stays valid after the HttpCall is
    // gone.
    const auto isDone = [transfer = _transfer] { return transfer->IsDone; };
    return Until(isDone);
}

void HttpCall::Abort() {
    GiveUp(*_transfer, "Request aborted");
}

HttpCall Http::Send(HttpRequest request) {
    const auto transfer = std::make_shared<HttpTransfer>(HttpTransfer{std::move(request)});
    // Needed even without a time-out: the first use constructs Deadlines, which hooks Update into
    // the frame loop.
    Deadlines& deadlines = Global<Deadlines>();
    if (transfer->Request.TimeoutSeconds > 0)
        deadlines.Entries.push_back({transfer, Time::RealTime() + transfer->Request.TimeoutSeconds});

    if (!Url::IsWeb(transfer->Request.Url))
        transfer->Fail("Not an http or https address");
    else if (Service<Network>().Reachability() == NetworkReachability::NotReachable)
        transfer->Fail("The network is not reachable");
    else
        Service<HttpTransport>().Start(transfer);
    return HttpCall(transfer);
}

HttpCall Http::Get(std::string url) {
    return Send({std::move(url)});
}

HttpCall Http::Post(std::string url, Form form, float timeoutSeconds) {
    return Send({std::move(url), std::move(form), timeoutSeconds});
}

void Http::Update() {
    // Polling first lets a reply that arrives in the frame of its deadline still count. Sent at
    // 12.0 with a time-out of 10, a request is given up in the first update at 22.0 or later.
    Service<HttpTransport>().Poll();
    std::vector<Deadlines::Entry>& entries = Global<Deadlines>().Entries;
    for (const Deadlines::Entry& entry : entries) {
        if (Time::RealTime() >= entry.RealTime)
            GiveUp(*entry.Transfer, "Request timeout");
    }
    std::erase_if(entries, [](const Deadlines::Entry& entry) { return entry.Transfer->IsDone; });
}

} // namespace Engine
