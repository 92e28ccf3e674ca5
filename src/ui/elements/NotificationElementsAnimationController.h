#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Game {

class NotificationElement;
class PulseAnimationBehaviour;

/// Lets the badges of a screen pulse one at a time. It must be created before them: put it on an object above.
class NotificationElementsAnimationController : public Engine::Component {
public:
    std::vector<Engine::Ref<NotificationElement>> NotificationElements;
    float SwitchAnimationDelay = 0.5f; ///< Real seconds between two turns.
    int StepCount = 2;                 ///< Pulses in a turn; with 0 the turn never passes.

protected:
    void OnCreate() override;

private:
    static constexpr int NoTurn = -1;

    void OnNotificationElementActivationStatusChanged(NotificationElement& badge, bool active);
    void OnNotificationAnimationCompleted(PulseAnimationBehaviour& pulse);
    void UpdateAnimationTurn();
    std::string NotAnimationControllerHash() const { return std::to_string(InstanceId()) + "NotAnimationController"; }

    std::vector<Engine::Ref<NotificationElement>> _activeElements; ///< In the order in which they appeared.
    int _turn = NoTurn;
    int _steps = 0;
};

} // namespace Game
