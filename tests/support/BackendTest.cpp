/*
 * Sets up a client that sends real HTTP through curl to a scripted server, and builds the replies
 * that server gives. Start scripts the handshake before it launches the scene, then runs frames
 * until the application is ready. A hook in each frame waits for young transfers, so that replies
 * keep up with the virtual clock.
 */
#include "support/BackendTest.h"

#include "engine/core/FrameLoop.h"
#include "engine/device/AppInfo.h"
#include "engine/net/CurlTransport.h"
#include "leagues/OrvLeaderboardController.h"
#include "match/GameBaseController.h"

using namespace Engine;

BackendTest::BackendTest() {
    InstallService<HttpTransport, CurlTransport>();
    AppInfo::Current().BackendUrl = _server.Url();
    AppInfo::Current().CacheFolder = _cache.Path();
    // The patience is read through `this` on each frame, so ExpectSilence still takes effect after
    // construction.
    FrameLoop::Add(Phase::BeforePhysics, [this] { Service<HttpTransport>().AwaitYoungTransfers(_patienceSeconds); });
}

BackendTest::Reply BackendTest::Success(const Members& members) {
    Json reply = Json::Object({{"ServerReturnCode", 0}});
    for (const auto& [name, value] : members)
        reply.Set(name, value);
    return Reply::Ok(reply.ToText());
}

BackendTest::Reply BackendTest::Handshake(const Members& members) {
    Members all = {{"playerId", PlayerId},
                   {"gameSettings", R"({"trackProgress":true,"liveTuneEnabled":true,"crossPromotionEnabled":true})"}};
    // The caller's members go last because Success sets them in order: a given `playerId` replaces
    // the default.
    all.insert(all.end(), members.begin(), members.end());
    return Success(all);
}

void BackendTest::Launch() {
    Scene::Build("Application", nullptr, [](SceneObject& object) {
        object.Add<Orvanta::GameBaseController>();
        object.Add<Orvanta::OrvLeaderboardController>();
    });
}

void BackendTest::Start(const Members& handshake) {
    _server.On("/tracker/initialize", Handshake(handshake));
    Launch();
    ASSERT_TRUE(RunUntil(Orvanta::GameBaseController::IsInitialized));
}

ScriptedServer::Request BackendTest::LastRequest(const std::string& path) const {
    const std::vector<ScriptedServer::Request> requests = _server.Requests(path);
    if (requests.empty())
        throw std::runtime_error("There was no request for " + path);
    return requests.back();
}
