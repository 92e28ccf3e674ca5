/*
 * Compares the player's level with the requirement and locks or unlocks the button to match. The
 * first check waits until the game is initialized; later ones come from enabling, from a new
 * language and, while locked, from level changes. Disabling ends the subscriptions, and the check
 * on enabling makes up for what was missed.
 */
#include "ui/elements/LevelRequiredButtonBehaviour.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "match/GameBaseController.h"
#include "ui/elements/ButtonElement.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {
// A key of its own, so that another gate on the same button cannot lift this one.
constexpr const char* LockKey = "LevelRequired";
} // namespace

void LevelRequiredButtonBehaviour::OnCreate() {
    GameBaseController::DoAfterInitialized(WhileAlive(this, [this] {
        _initialized = true;
        SetButtonView();
    }));
}

void LevelRequiredButtonBehaviour::OnEnable() {
    if (_initialized)
        SetButtonView();
    Localization::Applied.Subscribe(this, &LevelRequiredButtonBehaviour::SetButtonView);
}

void LevelRequiredButtonBehaviour::OnDisable() {
    ListenToLevel(false);
    Localization::Applied.Unsubscribe(this, &LevelRequiredButtonBehaviour::SetButtonView);
}

void LevelRequiredButtonBehaviour::ListenToLevel(bool listen) {
    Event<>& changed = PlayerData::Stats()["Level"].Changed;
    // Dropped first, so repeated calls of SetButtonView leave one subscription and not several.
    changed.Unsubscribe(this, &LevelRequiredButtonBehaviour::OnLevelUp);
    if (listen)
        changed.Subscribe(this, &LevelRequiredButtonBehaviour::OnLevelUp);
}

void LevelRequiredButtonBehaviour::SetButtonView() {
    const bool locked = PlayerData::Instance().Level() < LevelRequirement();
    if (locked)
        LockButton();
    else
        UnlockButton();
    // With a requirement of 5, level 4 locks and listens; reaching 5 comes back here, unlocks and
    // stops listening.
    ListenToLevel(locked);
}

void LevelRequiredButtonBehaviour::OnLevelUp() {
    if (PlayerData::Instance().Level() >= LevelRequirement())
        SetButtonView();
}

void LevelRequiredButtonBehaviour::UnlockButton() {
    Button->SetEnable(true, LockKey);
    RequiredLevelText->Owner().SetActive(false);
}

void LevelRequiredButtonBehaviour::LockButton() {
    Button->SetEnable(false, LockKey);
    // Set before translating, because the translated text takes the number from this parameter.
    Localization::SetParameter("Level", std::to_string(LevelRequirement()));
    RequiredLevelText->SetText(Localization::Translate(LevelRequirementLocalizationPath));
    RequiredLevelText->Owner().SetActive(true);
}

} // namespace Game
