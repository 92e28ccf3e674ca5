#pragma once

#include "ui/elements/SpecialEffectBehaviour.h"

namespace Game {

/// The effects of a whole set: a showier one on the menus and a quieter one in play, chosen by the panel in front.
class UniformSpecialEffectBehaviour : public SpecialEffectBehaviour {
public:
    Engine::Ref<Engine::SceneObject> InGameEffect;
    Engine::Ref<Engine::SceneObject> MenuEffect;

    /// Any panel but the menus and the two of play leaves both as they are.
    void ManageEffectsByActiveView(const std::string& activeContentType);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
