#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace Engine {
class StateMachine;
}

namespace Game {

/// The gift box of the lootbox popup. Its state machine opens it while "PlayAnimation" holds, and the events in its
/// clips call back here.
class GiftboxAnimationBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Root;
    Engine::Ref<Engine::StateMachine> Animator;
    Engine::Ref<Engine::SceneObject> Confetti;
    Engine::Ref<Engine::SceneObject> FlashParticle;

    void Show();
    void Hide();

    /// Opens the box; `onComplete` runs as the lid comes off.
    void StartAnimation(std::function<void()> onComplete);

    // What the clips' events call.
    void OnBoxOpen();
    void OnIdleEnter();
    void OnLootboxAnimBegin();
    void OnLootboxAnimEnd();

protected:
    void OnCreate() override;

private:
    void OnClipEvent(std::string_view name);

    std::function<void()> _onComplete;
};

} // namespace Game
