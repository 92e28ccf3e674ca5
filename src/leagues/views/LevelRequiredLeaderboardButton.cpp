#include "leagues/views/LevelRequiredLeaderboardButton.h"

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

int LevelRequiredLeaderboardButton::LevelRequirement() const {
    return GameConfig::Instance().LeaderboardLevelRequirement;
}

void LevelRequiredLeaderboardButton::OnCreate() {
    _buttonImageDefaultPosition = RectOf(ButtonImage).AnchoredPosition();
    LevelRequiredButtonBehaviour::OnCreate();
}

void LevelRequiredLeaderboardButton::UnlockButton() {
    LevelRequiredButtonBehaviour::UnlockButton();
    RequiredLevelText->Owner().SetActive(true);
    RequiredLevelText->SetText(Culture::Current().ToUpper(Localization::Translate(UnlockedLocalizationPath)));
    RectOf(ButtonImage).SetAnchoredPosition(_buttonImageDefaultPosition);
}

void LevelRequiredLeaderboardButton::LockButton() {
    LevelRequiredButtonBehaviour::LockButton();
    RectOf(ButtonImage).SetAnchoredPosition(_buttonImageDefaultPosition + ImagePositionChangeAmount);
}

} // namespace Game
