#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Label;
} // namespace Engine

namespace Game {

class ButtonElement;

/// Keeps a button disabled behind a countdown, which each enabling starts anew.
class TimerEnablerButtonBehaviour : public Engine::Component {
public:
    std::string TimerEndDateKey;  ///< Of a date stat.
    std::string TimerDurationKey; ///< Of a remote setting, in hours.
    Engine::Ref<ButtonElement> Button;
    Engine::Ref<Engine::Label> RemainingTimeText;
    std::string LockKey; ///< Made up when left empty.

    Engine::DateTime EndDate() const;
    float TimerDuration() const;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { ShowCountdown(false); }

private:
    void ShowCountdown(bool show);
};

} // namespace Game
