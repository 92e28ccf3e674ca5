#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class AnchoredRect;
}

namespace Game {

class LevelBarElement;

/// Keeps a marker at the end of a level bar's fill.
class ArrowBehaviour : public Engine::Component {
public:
    Engine::Ref<LevelBarElement> LevelBar;
    Engine::Ref<Engine::AnchoredRect> Marker;
    float OffsetArrow = 6.0f;
    std::string ArrowCoroutine; ///< The key of the routine with which it follows; each marker needs its own.

    void OnCreate() override;
    void OnEnable() override { Place(); }
    void OnDisable() override { StopFollowing(); }

private:
    void Place();
    void StartFollowing();
    void StopFollowing();
    Engine::Routine Follow();
};

} // namespace Game
