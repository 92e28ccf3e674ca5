#include "screens/elements/upgrades/LevelRequiredUpgradeButton.h"

#include "data/GameConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {

using namespace Engine;

namespace {

AnchoredRect& RectOf(const Ref<Image>& image) {
    return image->Owner().Require<AnchoredRect>();
}

} // namespace

int LevelRequiredUpgradeButton::LevelRequirement() const {
    const GameConfig& config = GameConfig::Instance();
    return config.NewUpgradeSystemEnabled ? config.UpgradeLevelRequirementNewSystem : config.UpgradeLevelRequirement;
}

void LevelRequiredUpgradeButton::OnCreate() {
    _buttonImageDefaultPosition = RectOf(ButtonImage).AnchoredPosition();
    LevelRequiredButtonBehaviour::OnCreate();
}

void LevelRequiredUpgradeButton::UnlockButton() {
    LevelRequiredButtonBehaviour::UnlockButton();
    RequiredLevelText->Owner().SetActive(true);
    if (Localization::HasTerm(UpgradeLocalizationPath))
        RequiredLevelText->SetText(Culture::Current().ToUpper(Localization::Translate(UpgradeLocalizationPath)));
    RectOf(ButtonImage).SetAnchoredPosition(_buttonImageDefaultPosition);
}

void LevelRequiredUpgradeButton::LockButton() {
    LevelRequiredButtonBehaviour::LockButton();
    RectOf(ButtonImage).SetAnchoredPosition(_buttonImageDefaultPosition + ImagePositionChangeAmount);
}

} // namespace Game
