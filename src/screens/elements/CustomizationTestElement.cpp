/*
 * Carries out the controls of a shop cell bought with coins. The toggles show or hide optional
 * containers, while `UpdateBuyButton` compares the coins with `Cost` and runs both when the
 * balance changes and when the buy container is toggled. A purchase pays first, then updates the
 * look, and reports last.
 */
#include "screens/elements/CustomizationTestElement.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "ui/elements/ButtonElement.h"

namespace Game {

using namespace Engine;

namespace {

void Show(const Ref<SceneObject>& object, bool state) {
    if (object)
        object->SetActive(state);
}

void Show(const Ref<Image>& image, bool state) {
    if (image)
        image->Owner().SetActive(state);
}

} // namespace

void CustomizationTestElement::OnCreate() {
    // Followed from creation to destruction, not just while enabled, so a hidden cell keeps its
    // button up to date as well.
    PlayerData::Stats()["CurrencyAmount"].Changed.Subscribe(this, &CustomizationTestElement::UpdateBuyButton);
}

void CustomizationTestElement::OnDestroy() {
    PlayerData::Stats()["CurrencyAmount"].Changed.Unsubscribe(this, &CustomizationTestElement::UpdateBuyButton);
}

void CustomizationTestElement::ToggleContainers(bool state) {
    // These go straight to the objects, so neither the requirement text nor the buy button is
    // refreshed as the single toggles would do.
    for (const Ref<SceneObject>& container :
         {SelectedContainer, LockedContainer, EquipContainer, BuyContainer, EquippedIconObject})
        Show(container, state);
}

void CustomizationTestElement::ToggleSelectedContainer(bool state) {
    Show(SelectedContainer, state);
}

void CustomizationTestElement::ToggleEquippedIconObject(bool state) {
    Show(EquippedIconObject, state);
}

void CustomizationTestElement::ToggleEquipContainer(bool state) {
    Show(EquipContainer, state);
}

void CustomizationTestElement::ToggleLockContainer(bool state) {
    Show(LockedContainer, state);
    if (!RequirementText)
        return;
    // The level is set as a parameter before the term is translated. Without a game controller or
    // the term, level 7 reads "LVL 7". The text is written even when the container is being
    // hidden.
    if (GameController::TryInstance() && Localization::HasTerm(RequirementTerm)) {
        Localization::SetParameter("Level", std::to_string(Level));
        RequirementText->SetText(Culture::Current().ToUpper(Localization::Translate(RequirementTerm)));
    } else {
        RequirementText->SetText(FallbackRequirementPrefix + std::to_string(Level));
    }
}

void CustomizationTestElement::ToggleBuyContainer(bool state) {
    Show(BuyContainer, state);
    // `Cost` may have been filled in since the coins last changed, so the button is matched again.
    UpdateBuyButton();
}

void CustomizationTestElement::UpdateBuyButton() {
    const bool affordable = PlayerData::Instance().CurrencyAmount() >= static_cast<float>(Cost);
    if (BuyButton)
        BuyButton->SetInteractable(affordable);
    Show(BlackenedImage, !affordable);
    Show(BuyButtonShadowImage, affordable);
}

void CustomizationTestElement::OnBuyClicked() {
    if (Unlocked)
        return; // nothing to sell; the button does not show then
    if (!PayAndAcquire()) {
        CannotBuyItem();
        return;
    }
    // The look is settled before `Bought` is raised, so listeners find the cell already finished.
    ShowOwned();
    CustomizationBaseElement::OnBuyClicked();
}

} // namespace Game
