/*
 * Looks up a hat and a uniform by id through the customization controller and applies them to the
 * scene's player model, the hat as a prefab and the uniform as a material.
 */
#include "screens/elements/PreviewModel.h"

#include "characters/PlayerBodyBehaviour.h"
#include "match/SceneController.h"
#include "progression/customization/CustomizationController.h"

namespace Game {
using namespace Engine;

void DressPreviewModel(int hatId, int uniformId) {
    const Ref<SceneController> scene = SceneController::TryInstance();
    const Ref<CustomizationController> customization = CustomizationController::TryInstance();
    if (!scene || !customization || !scene->PlayerModel)
        return;
    // The two lookups are independent: a null hat is skipped and the uniform is still tried.
    if (const Ref<HatItemData> hat = customization->GetCustomizationItem<HatItemData>(hatId))
        scene->PlayerModel->SetCharacterHat(hat->HatPrefab());
    if (const Ref<UniformItemData> uniform = customization->GetCustomizationItem<UniformItemData>(uniformId))
        scene->PlayerModel->SetCharacterUniform(uniform->UniformMaterial);
}

} // namespace Game
