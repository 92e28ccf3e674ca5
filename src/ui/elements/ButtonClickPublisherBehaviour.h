#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Turns the clicks of its object's button, of whatever kind, into one event for the click sound. A button that is
/// created while nobody listens stays silent.
class ButtonClickPublisherBehaviour : public Engine::Component {
public:
    static inline Engine::StaticEvent<> ButtonClicked;

    bool EnforceButton = false; ///< Binds to a plain button even if that is not interactable at its creation.

protected:
    void OnCreate() override;
};

} // namespace Game
