#pragma once

#include "engine/scene/Component.h"
#include "ui/elements/Locker.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Game {

class PulseAnimationBehaviour;

/// The badge on a menu button. Each enabling shows it; a kind of badge then applies its condition under its own key.
class NotificationElement : public Engine::Component {
public:
    Engine::Event<NotificationElement&, bool> Activated; ///< After every show or hide.

    Engine::Ref<PulseAnimationBehaviour> Pulse; ///< Optional.
    Engine::Ref<Engine::Image> NotificationImage;

    virtual void SetActive(bool active, const std::string& hash) { _locker.Lock(!active, hash); }

    /// Whether the badge should show.
    virtual bool CheckCondition() = 0;

    Game::Locker& Locker() { return _locker; }

protected:
    void OnCreate() override;
    void OnEnable() override { _locker.Clear(); }

private:
    void OnLockStatusChanged(bool locked);

    Game::Locker _locker;
};

} // namespace Game
