#pragma once

#include "engine/scene/Component.h"
#include "framework/SerializableDictionary.h"

#include <string>

namespace Game {

/// Holds the preview model and a camera for each view that shows it. The whole is active only while such a view is.
/// It follows the navigation's events itself, so it works while its object is inactive.
class PlayerRenderModelContainerBehaviour : public Engine::Component {
public:
    using ContentTypeCameras = SerializableDictionary<std::string, Engine::Ref<Engine::SceneObject>>;

    ContentTypeCameras Cameras; ///< By the content type of the view that shows the model.

    void OnViewOpening(const std::string& contentType);
    void OnViewClosed(const std::string& contentType);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show(const std::string& contentType, bool shown);
};

} // namespace Game
