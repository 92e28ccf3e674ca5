#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Shows a beginner how to run, when they do not drag by themselves.
class DragToMoveElement : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> DragToMoveContainer;

    /// Allows the hint; `Disable` also hides it.
    void Enable() { _hintAllowed = true; }
    void Disable();

    void ShowDragToMove();
    void HideDragToMove();

    void OnCreate() override;

private:
    void OnKickOffDone();

    bool _hintAllowed = false;
};

} // namespace Game
