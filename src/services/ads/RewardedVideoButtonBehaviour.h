#pragma once

#include "engine/scene/Component.h"
#include "ui/elements/Locker.h"

#include <string>

namespace Game {

/// The button that pays out for a watched rewarded video. It is clickable while no reason holds a key against it.
// TODO: the video, the countdown, and the reasons it follows: the video's availability, the connection, other ads,
// popups and overlays, pause and focus
class RewardedVideoButtonBehaviour : public Engine::Component {
public:
    Engine::Event<bool> StateChanged; ///< Whenever it becomes clickable, or stops being so.

    bool IsClickable() const { return !_lockerEnable.IsLocked(); }

    /// Gives the key back, or takes it.
    void ToggleCollectWithAdContainer(bool isActive, const std::string& hash) { _lockerEnable.Lock(!isActive, hash); }

protected:
    void OnCreate() override {
        _lockerEnable.LockStatusChanged.Subscribe(this, [this](bool locked) { InternalEnable(!locked); });
    }

    virtual void InternalEnable(bool isActive) { StateChanged.Raise(isActive); }

private:
    Locker _lockerEnable;
};

} // namespace Game
