#pragma once

#include "ui/elements/ButtonClickAnimationBehaviour.h"
#include "ui/settings/DropdownMenuElement.h"

namespace Game {

/// A press animation that rests while its menu slides.
class DropdownButtonAnimationBehaviour : public ButtonClickAnimationBehaviour {
public:
    Engine::Ref<DropdownMenuElement> Dropdown;

protected:
    void OnDown(const Engine::PointerRecord& pointer) override {
        if (!Dropdown->Animating())
            ButtonClickAnimationBehaviour::OnDown(pointer);
    }
};

} // namespace Game
