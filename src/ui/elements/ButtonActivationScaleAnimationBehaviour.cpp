/*
 * Takes the target and its shown scale from the object's button once, since a reading in
 * mid-animation would give a shrunken scale.
 */
#include "ui/elements/ButtonActivationScaleAnimationBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"

namespace Game {
using namespace Engine;

void ButtonActivationScaleAnimationBehaviour::Initialize() {
    if (Button)
        return;
    Button = Owner().Get<ButtonElement>();
    AnimationTarget = Button->ContainerRect();
    DefaultScale = AnimationTarget->Owner().LocalScale();
}

} // namespace Game
