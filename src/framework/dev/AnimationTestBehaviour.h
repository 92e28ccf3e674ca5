#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/input/Input.h"

namespace Game {

/// For trying clips out: while it is enabled it has the keyboard, and Space slides and A shoots.
class AnimationTestBehaviour : public Engine::Component {
public:
    void OnEnable() override {
        Engine::Input::SetEditingText(true);
        Engine::Input::TextTyped.Subscribe(this, &AnimationTestBehaviour::OnTyped);
    }

    void OnDisable() override {
        Engine::Input::SetEditingText(false);
        Engine::Input::TextTyped.Unsubscribe(this, &AnimationTestBehaviour::OnTyped);
    }

    Engine::Ref<Engine::StateMachine> Animator;

private:
    void OnTyped(const std::string& text) {
        if (text == " ")
            Animator->SetTrigger("Slide 0");
        else if (text == "a" || text == "A")
            Animator->SetTrigger("Shoot");
    }
};

} // namespace Game
