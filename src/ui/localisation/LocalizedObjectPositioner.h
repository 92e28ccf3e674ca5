#pragma once

#include "engine/scene/Component.h"
#include "framework/SerializableDictionary.h"

namespace Game {

/// Puts an object in another place for some languages.
class LocalizedObjectPositioner : public Engine::Component {
public:
    SerializableDictionary<std::string, Engine::Ref<Engine::SceneObject>> LocalizedPositions; ///< By lower-case code.
    Engine::Ref<Engine::SceneObject> OriginalPosition;
    Engine::Ref<Engine::SceneObject> MovedObject;

    void Place();

protected:
    void OnCreate() override;
    void OnEnable() override { Place(); }
};

} // namespace Game
