#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

class ButtonElement;

/// The energy and its maximum, with a fill that moves to each change. Its button, hidden at full energy, asks for more.
class EnergyBarElementBehaviour : public Engine::Component {
public:
    /// A fill animation has ended, also one of no length. Match preparation waits for it after taking the energy.
    static inline Engine::StaticEvent<> EnergyChangeAnimCompleted;

    Engine::Ref<ButtonElement> Button; ///< Optional.
    Engine::Ref<Engine::Label> EnergyText;
    Engine::Ref<Engine::Image> FillImage;
    Engine::Ref<Engine::Image> FillBackgroundImage; ///< Its width is the full fill's.
    Engine::Ref<Engine::SceneObject> Container;     ///< What pulses.
    float ChangeAnimDuration = 0.75f;               ///< Seconds.

    void OnClick();
    void HandleView(int previousEnergy, int currentEnergy, int maxEnergy);
    void PlayEnergyChangeAnimation(float endValue, float duration, std::function<void()> callback);
    void OnEnergyChanged(int previousEnergy, int currentEnergy);

    /// One unit fills 30 %, and the other 70 % are shared out evenly over the rest.
    static float FillWidth(int currentEnergy, int maxEnergy, float fullWidth);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fillImageMaxWidth = 0.0f;
};

} // namespace Game
