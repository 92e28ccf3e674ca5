#pragma once

#include "data/models/CustomizationItemData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprites.h"
#include "progression/lootboxes/Lootable.h"
#include "ui/navigation/PopupView.h"

#include <map>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Orvanta {
enum class RewardedVideoResult;
}

namespace Game {

class ButtonElement;
class GiftboxAnimationBehaviour;
class RewardedVideoButtonBehaviour;
struct LootboxPopupParams;

/// A gift box that a level-up brought. The player opens it, directly or through a video, and it shows what was won.
class LootboxPopup : public Orvanta::PopupView {
public:
    enum class LootViewMode { OpenLoot, ClaimLoot };

    /// The won item, to be put on; none for coins.
    static inline Engine::StaticEvent<Engine::Ref<CustomizationItemData>> UseClicked;

    std::map<LootGrade, Engine::SpritePtr> BoxSprites;
    Engine::Ref<Engine::Label> ClaimButtonText, TitleText;
    Engine::Ref<Engine::SceneObject> RewardedVideoButtonRoot, OpenLootButtonRoot; ///< They pulse to invite a tap.
    Engine::Ref<GiftboxAnimationBehaviour> GiftboxAnimation;
    Engine::Ref<RewardedVideoButtonBehaviour> RewardedVideoButton;
    Engine::Ref<Engine::SceneObject> RewardedVideoContainer, OpenWithoutAdContainer;
    Engine::Ref<Engine::SceneObject> LootboxImage, Confetti, ClickSurface;
    Engine::Ref<ButtonElement> ClaimRewardButton;
    Engine::Ref<Engine::Image> EarnedContentImage;

    bool OpenPopup(Orvanta::SharedPopupParams parameters) override;
    void ClosePopup() override;

    void PopupModeSwitch(LootViewMode mode);
    void OnLootboxClick();
    void OpenLootbox();
    void OnConfirmButtonClicked();
    /// None for a grade without a picture.
    Engine::SpritePtr GetLootboxSprite(LootGrade grade) const;

    const LootboxPopupParams& Params() const;

private:
    static bool AnimateButton(Engine::SceneObject& root, bool animate);
    void RewardedVideoFinished(Orvanta::RewardedVideoResult result);
    void OnRewardedVideoButtonStateChanged(bool clickable);
    void StopPulses();

    bool _rewardedVideoButtonRootAnimating = false;
    bool _openLootButtonRootAnimating = false;
    Engine::Tween _prizeEntrance;
};

} // namespace Game
