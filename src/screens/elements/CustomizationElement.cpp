/*
 * Shows a plain shop cell's state on its own images; each image is optional, and the selected flag
 * is kept even without one.
 */
#include "screens/elements/CustomizationElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Game {

using namespace Engine;

void CustomizationElement::Selected(bool selected) {
    if (SelectedImage)
        SelectedImage->SetEnabled(selected);
    _isSelected = selected;
}

void CustomizationElement::UpdateView() {
    if (ItemImage)
        ItemImage->SetTint(Unlocked ? Colors::White : LockedTint);
    if (LockImage)
        LockImage->Owner().SetActive(!Unlocked && RequirementType != RequirementType::Coin);
}

} // namespace Game
