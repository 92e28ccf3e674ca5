#pragma once

#include "engine/scene/Component.h"

namespace Game {

class ButtonElement;

/// Keeps a button disabled, under an icon, while there is no connection.
class InternetRequiredButtonBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> NoInternetIcon;
    Engine::Ref<ButtonElement> Button;

    /// For layouts: takes the object's own button, and makes a hidden image for the icon, where either is not set.
    void Validate();

protected:
    void OnCreate() override;

private:
    void OnInternetConnectionStatusChanged(bool hasConnection);
};

} // namespace Game
