/*
 * Equips items and shows them on the preview. Choosing an item writes it to `PlayerData`, while
 * trying one only shows it and, except for a stadium, notes it under a separate try id. Choosing a
 * hat, jersey or ball clears the try id of that kind; `LoadCurrentItems` clears all three and
 * shows the equipped items again, as happens when the customization panel closes.
 */
#include "progression/customization/CustomizationController.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PlayerBodyBehaviour.h"
#include "data/PlayerData.h"
#include "match/SceneController.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int NoItem = PlayerData::InvalidCustomizationId;

Ref<CharacterBehaviour> PreviewPlayer() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    return scene ? scene->CustomizablePlayer : nullptr;
}

} // namespace

void CustomizationController::ChangeSelectedItem(Item item, bool customizationViewActive, bool packItem) {
    PlayerData& player = PlayerData::Instance();
    if (!packItem)
        player.SetCurrentPack("");

    switch (item->ItemType) {
    case CustomizationTypes::Hat:
        player.SetCurrentHat(item->Id);
        if (customizationViewActive)
            ShowHat(player.CurrentHat());
        player.SetTryHatId(NoItem);
        break;
    case CustomizationTypes::Jersey:
        player.SetCurrentUniform(item->Id);
        // Shown whatever `customizationViewActive` says, unlike the hat, ball and stadium.
        ShowUniform(player.CurrentUniform());
        player.SetTryUniformId(NoItem);
        break;
    case CustomizationTypes::Ball:
        player.SetCurrentBall(item->Id);
        if (customizationViewActive)
            SceneController::Instance()->InstantiateBall(player.CurrentBall());
        player.SetTryBallId(NoItem);
        break;
    case CustomizationTypes::Stadium:
        player.SetCurrentField(item->Id);
        if (customizationViewActive)
            SceneController::Instance()->SetGameField(player.CurrentField());
        break;
    default: break;
    }
}

void CustomizationController::UsePack(const VipPackData& pack) {
    // The items are passed as pack items, so `ChangeSelectedItem` leaves this id in place.
    PlayerData::Instance().SetCurrentPack(pack.PackId);
    for (const Item& item : pack.Customizations)
        ChangeSelectedItem(item, true, true);
}

void CustomizationController::TryItem(Item item) {
    // One memory serves all kinds: trying hat A twice running does nothing the second time, but A,
    // ball B, A shows the hat again.
    if (item == _previouslyTriedItem)
        return;
    PlayerData& player = PlayerData::Instance();
    switch (item->ItemType) {
    case CustomizationTypes::Hat:
        // The try id is set only when there was a preview character to show the hat on.
        if (ShowHat(item->Id))
            player.SetTryHatId(item->Id);
        break;
    case CustomizationTypes::Jersey:
        if (ShowUniformOnItsBody(item->Id)) {
            player.SetTryUniformId(item->Id);
            // The body has just been changed, so the hat is put on again: the tried one if there
            // is one, otherwise the equipped one.
            ShowHat(player.TryHatId() == NoItem ? player.CurrentHat() : player.TryHatId());
        }
        break;
    case CustomizationTypes::Ball:
        SceneController::Instance()->InstantiateBall(item->Id);
        player.SetTryBallId(item->Id);
        break;
    case CustomizationTypes::Stadium: SceneController::Instance()->SetGameField(item->Id); break;
    default: break;
    }
    _previouslyTriedItem = item;
}

void CustomizationController::LoadCurrentItems() {
    PlayerData& player = PlayerData::Instance();
    // Otherwise trying the last item again after this reset would return early and show nothing.
    _previouslyTriedItem = nullptr;
    SceneController::Instance()->InstantiateBall(player.CurrentBall());
    player.SetTryBallId(NoItem);
    player.SetTryUniformId(NoItem);
    player.SetTryHatId(NoItem);
    SceneController::Instance()->SetGameField(player.CurrentField());
    // Comes before the hat, because it sets the body and the hat is put on through that body.
    ShowUniformOnItsBody(player.CurrentUniform());
    ShowHat(player.CurrentHat());
}

void CustomizationController::OnPanelClosed(const std::string& contentType) {
    if (contentType == "CustomizationPanel")
        LoadCurrentItems();
}

void CustomizationController::OnPreviewPack(const VipPackData& pack) {
    // In a pack with a hat followed by a jersey, the jersey finds the hat's try id already set and
    // so keeps that hat on.
    for (const Item& item : pack.Customizations)
        TryItem(item);
}

void CustomizationController::OnUseClicked(Item item) {
    // With the view flag false, a hat, ball or stadium is stored but not shown here.
    if (item)
        ChangeSelectedItem(item, false, false);
}

bool CustomizationController::ShowHat(int id) const {
    const Ref<HatItemData> hat = GetCustomizationItem<HatItemData>(id);
    // An unknown id has already become the default item, so a missing hat here does not mean a
    // wrong id.
    if (!hat || !PreviewPlayer())
        return false;
    PreviewPlayer()->Body->SetCharacterHat(hat->HatPrefab());
    return true;
}

bool CustomizationController::ShowUniform(int id) const {
    const Ref<UniformItemData> uniform = GetCustomizationItem<UniformItemData>(id);
    if (!uniform || !PreviewPlayer())
        return false;
    PreviewPlayer()->Body->SetCharacterUniform(uniform->UniformMaterial);
    return true;
}

bool CustomizationController::ShowUniformOnItsBody(int id) const {
    const Ref<UniformItemData> uniform = GetCustomizationItem<UniformItemData>(id);
    if (!uniform || !PreviewPlayer())
        return false;
    // The body goes first, since `ShowUniform` puts the material on the character's current body.
    PreviewPlayer()->SetBody(uniform->BodyPrefab);
    return ShowUniform(id);
}

} // namespace Game
