#pragma once

#include "engine/ui/Button.h"

namespace Game {

/// A plain button that takes one click, until someone makes it interactable again.
class SelfDisablerButtonElement : public Engine::Component {
public:
    Engine::Ref<Engine::Button> Button;

    virtual void OnClick() { Button->SetInteractable(false); }

protected:
    void OnCreate() override { Button->Clicked.Subscribe(this, &SelfDisablerButtonElement::OnClick); }
};

} // namespace Game
