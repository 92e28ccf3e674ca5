/*
 * Binds at creation to the first source of clicks found on the object, in the order ButtonElement,
 * PointerTrigger, plain Button. Only one is bound, so an object that has several doesn't raise the
 * event twice for one click.
 */
#include "ui/elements/ButtonClickPublisherBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/elements/ButtonElement.h"

namespace Game {
using namespace Engine;

void ButtonClickPublisherBehaviour::OnCreate() {
    if (ButtonClicked.Count() == 0)
        return;
    const auto publish = [](const auto&...) { ButtonClicked.Raise(); };
    if (auto* element = Owner().Get<ButtonElement>())
        element->Clicked.Subscribe(this, publish);
    else if (auto* trigger = Owner().Get<PointerTrigger>())
        trigger->PointerClick.Subscribe(this, publish);
    else if (auto* button = Owner().Get<Button>(); button && (button->Interactable() || EnforceButton))
        button->Clicked.Subscribe(this, publish);
}

} // namespace Game
