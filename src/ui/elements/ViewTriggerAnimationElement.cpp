/*
 * Resets the scale and blocks the button before the animation starts; the button reacts again only
 * through the callback handed to the animation.
 */
#include "ui/elements/ViewTriggerAnimationElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/elements/ActivationAnimationBehaviour.h"

namespace Game {
using namespace Engine;

void ViewTriggerAnimationElement::OnEnable() {
    const Ref<Button> button = Owner().Get<Button>();
    Owner().SetLocalScale({});
    button->SetInteractable(false);
    Owner().Require<ActivationAnimationBehaviour>().Animate(true, [button] { button->SetInteractable(true); });
}

} // namespace Game
