/*
 * Announces the outcome of a settings request in two stages: receipt at once, initialisation after
 * a fixed update. Late callers run immediately once the second stage has passed.
 */
#include "data/config/OrvRemoteSettingsProvider.h"

#include "framework/CoroutineController.h"

namespace Orvanta {

void OrvRemoteSettingsProvider::DoAfterInitialized(std::function<void()> action) {
    if (_isInitialized)
        action();
    else
        Initialized.SubscribeOnce(nullptr, [action = std::move(action)](bool /*isSuccess*/) { action(); });
}

void OrvRemoteSettingsProvider::SetRemoteSettingsReceived(bool isSuccess) {
    // Set before the event, so that a handler reading the flag sees the new outcome.
    _isRemoteSettingsReceived = isSuccess;
    RemoteSettingsReceived.Raise(isSuccess);

    const auto finish = [this, isSuccess] {
        _isInitialized = true;
        Initialized.Raise(isSuccess);
    };
    CoroutineController::DoAfterFixedUpdate(Engine::WhileAlive(this, finish), "RemoteSettingsInitialized",
                                            /*ignoreTimeScale=*/false);
}

} // namespace Orvanta
