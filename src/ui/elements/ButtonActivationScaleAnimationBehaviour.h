#pragma once

#include "ui/elements/ActivationScaleAnimationBehaviour.h"
#include "ui/elements/ButtonElement.h"

namespace Game {

/// Pops a button's container in and out.
class ButtonActivationScaleAnimationBehaviour : public ActivationScaleAnimationBehaviour {
public:
    Engine::Ref<ButtonElement> Button; ///< When left unset, the target and its scale come from the object's own button.

protected:
    void OnCreate() override { Initialize(); }
    void Initialize() override;
};

} // namespace Game
