#pragma once

#include "ui/elements/ButtonElement.h"

namespace Engine {
class Image;
class StateMachine;
} // namespace Engine

namespace Game {

/// The menu's play button, whose idle animation rests while it is pressed.
class PlayButtonElement : public ButtonElement {
public:
    Engine::Ref<Engine::StateMachine> Animator; ///< Its graph begins in the state "Normal".
    std::vector<Engine::Ref<Engine::Image>> Waves;

    void ToggleAnimator(bool toggle);
    void ResetPlayButtonAnimation();

    void OnPointerDown(const Engine::PointerRecord& pointer) override;
    void OnPointerUp(const Engine::PointerRecord& pointer) override;

protected:
    void OnEnable() override { ToggleAnimator(true); }
};

} // namespace Game
