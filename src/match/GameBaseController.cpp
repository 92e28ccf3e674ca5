#include "match/GameBaseController.h"

#include "backend/OrvGm.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/CoroutineController.h"
#include "services/InternetConnectionController.h"

namespace Orvanta {

using namespace Engine;

namespace {

constexpr int TargetFrameRate = 60;

struct Progress {
    bool IsInitialized = false;
};

} // namespace

bool GameBaseController::IsInitialized() {
    return Global<Progress>().IsInitialized;
}

void GameBaseController::DoAfterInitialized(std::function<void()> action) {
    if (IsInitialized())
        action();
    else
        Initialized.SubscribeOnce(nullptr, [action = std::move(action)](bool) { action(); });
}

void GameBaseController::MarkInitialized() {
    if (!std::exchange(Global<Progress>().IsInitialized, true))
        Initialized.Raise(true);
}

void GameBaseController::OnCreate() {
    _log.SetComponentName(Text::Split(Text::TypeName(typeid(*this)), ':').back());
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        _firstFrame = false;
        Log::Error("First frame finished!");
    }));
    Time::SetTargetFrameRate(TargetFrameRate);

    InternetConnectionController::Initialize();
    // TODO: OrvGmPlayerStats::DoAfterInitialized(PlayerData::Load), GameConfig::Instance()
    OrvGm::CreateModules();
}

void GameBaseController::OnStart() {
    InternetConnectionController::DoAfterConnectionAvailable(OnConnectionAvailable);
    // TODO: OrvGm::RemoteSettings().DoAfterInitialized(MarkInitialized)
    DoAfterInitialized(WhileAlive(this, [this] { OnInitialized(); }));
}

void GameBaseController::OnConnectionAvailable() {}

void GameBaseController::OnInitialized() {}

void GameBaseController::OnQualitySettingsApplied(int) {}

void GameBaseController::OnDestroy() {}

void GameBaseController::OnApplicationPause(bool paused) {
    if (_firstFrame)
        _log.Debug("On first frame. Will not fire Pause event.");
    else
        PauseStateChanged.Raise(paused);
}

void GameBaseController::OnApplicationFocus(bool hasFocus) {
    if (_firstFrame)
        _log.Debug("On first frame. Will not fire Focus event.");
    else
        FocusStateChanged.Raise(hasFocus);
}

void GameBaseController::OnApplicationQuit() {
    ApplicationQuit.Raise();
}

} // namespace Orvanta
