#pragma once

#include "data/models/CustomizationItemData.h"
#include "ui/navigation/PopupView.h"

#include <memory>

namespace Engine {
class Image;
}

namespace Orvanta {
enum class RewardedVideoResult;
}

namespace Game {

class Lootable;
class RewardedButtonWithFillElement;

/// Offers the item whose unlock progress is full, for a video. Turned down or not, it is not offered again.
class RewardAdPopup : public Orvanta::PopupView {
public:
    /// The won item, to be put on.
    static inline Engine::StaticEvent<Engine::Ref<CustomizationItemData>> UseClicked;

    Engine::Ref<Engine::Image> ItemImage;
    Engine::Ref<RewardedButtonWithFillElement> RewardedButtonElement;
    Engine::Ref<Engine::SceneObject> ConfirmButton, LoseButton;
    Engine::Ref<Engine::SceneObject> OfferText; ///< Optional: shown with the offer.

    void Open(const Orvanta::PopupParams& parameters) override;
    void Close() override;
    /// Records the item through `Close` too, then ends at once.
    void ClosePopupNow() override;

    /// The offer's buttons with `offer`, else the one that puts the item on.
    void ActivateButtons(bool offer);
    void OnConfirm();
    void OnLose() { Close(); }

private:
    void OnVideoFinished(Orvanta::RewardedVideoResult result);

    std::shared_ptr<Lootable> _item;
};

} // namespace Game
