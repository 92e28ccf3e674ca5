#pragma once

#include "data/models/CustomizationItemData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprites.h"
#include "ui/navigation/PopupView.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

class ButtonElement;
struct UnlockPopupParams;

/// Announces what a completed level brought: each item that it unlocked, or else coins, which are paid as it opens.
class UnlockPopup : public Orvanta::PopupView {
public:
    enum class RewardType { CustomizationItem, Coin };

    static inline Engine::StaticEvent<Engine::Ref<CustomizationItemData>> UseClicked;
    static inline Engine::StaticEvent<CustomizationTypes> ShopClicked; ///< The kind of item to show.

    Engine::Ref<Engine::Image> RewardImage;
    Engine::Ref<Engine::SceneObject> UseButton, ClaimButton, ShopButtonObject;
    Engine::Ref<Engine::SceneObject> BgObject;      ///< Room for the shop button.
    Engine::Ref<Engine::SceneObject> ShortBgObject; ///< Optional; shown in its stead.
    Engine::SpritePtr CoinSprite;
    Engine::Ref<Engine::Label> RewardInfoText, ClaimButtonText, UseButtonText, TitleText;
    Engine::Ref<ButtonElement> ShopButton;

    bool OpenPopup(Orvanta::SharedPopupParams parameters) override;
    void Open(const Orvanta::PopupParams& parameters) override;
    void Close() override;

    void OnUseClicked();
    void OnClaimClicked() { Close(); }
    void OnShopClicked();

    /// "{REWARD} COINS", upper-cased.
    static std::string CoinRewardGet(float amount);

private:
    void HandleView(bool itemReward);
    void ClaimReward();

    Engine::Tween _entrance;
    bool _rewardClaimed = false;
    Engine::Ref<CustomizationItemData> _unlockItemData;
    const UnlockPopupParams* _unlockPopupParams = nullptr;
    RewardType _rewardType = RewardType::Coin;
};

} // namespace Game
