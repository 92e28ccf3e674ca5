/*
 * Adds to the level lock a picture that shifts while locked and a label that stays visible once
 * unlocked.
 */
#include "ui/elements/LevelRequiredMenuButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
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

void LevelRequiredMenuButton::OnCreate() {
    // Read before the base call, which may already lock the button and move the picture.
    _buttonImageDefaultPosition = RectOf(ButtonImage).AnchoredPosition();
    LevelRequiredButtonBehaviour::OnCreate();
}

void LevelRequiredMenuButton::UnlockButton() {
    LevelRequiredButtonBehaviour::UnlockButton();
    // The base method has just hidden the label.
    RequiredLevelText->Owner().SetActive(true);
    if (const std::optional<std::string> name = UnlockedName())
        RequiredLevelText->SetText(Culture::Current().ToUpper(*name));
    RectOf(ButtonImage).SetAnchoredPosition(_buttonImageDefaultPosition);
}

void LevelRequiredMenuButton::LockButton() {
    LevelRequiredButtonBehaviour::LockButton();
    // Counted from the default position, so locking again, as a new language does, moves the
    // picture no further.
    RectOf(ButtonImage).SetAnchoredPosition(_buttonImageDefaultPosition + ImagePositionChangeAmount);
}

} // namespace Game
