#pragma once

#include "engine/ui/Layout.h"
#include "framework/CoroutineController.h"

namespace Game {

/// Rebuilds a layout a moment after each enabling, once its contents have been filled in.
class SelfLayoutRebuilder : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> LayoutRoot;

    void Rebuild() {
        Orvanta::CoroutineController::DoAfterFixedUpdate(
            Engine::WhileAlive(this, [this] { Engine::Layout::Rebuild(*LayoutRoot); }));
    }

protected:
    void OnEnable() override { Rebuild(); }
};

} // namespace Game
