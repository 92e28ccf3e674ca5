#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Shows the season's variant of a decoration. Each is optional, and winter wins over Halloween.
class ThemeEnabler : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> NewYearTransform;
    Engine::Ref<Engine::SceneObject> HalloweenTransform;
    Engine::Ref<Engine::SceneObject> OriginalTransform;

protected:
    void OnEnable() override;
};

} // namespace Game
