#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Marks an object as meant for developers.
class DebugOverlayElement : public Engine::Component {
public:
    bool NotAllowed = false;

protected:
    void OnCreate() override { NotAllowed = true; }
};

} // namespace Game
