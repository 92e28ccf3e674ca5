#pragma once

#include "engine/scene/SceneObject.h"

namespace Game {

/// The objects that cover a button while it is disabled.
class ElementMasker : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> MaskImages;

    void Enable(bool enabled) {
        for (const Engine::Ref<Engine::SceneObject>& mask : MaskImages)
            mask->SetActive(enabled);
    }
};

} // namespace Game
