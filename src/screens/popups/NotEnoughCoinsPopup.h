#pragma once

#include "progression/shop/PremiumProducts.h"
#include "services/purchases/IapController.h"
#include "ui/navigation/PopupView.h"

#include <optional>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Orvanta {
enum class RewardedVideoResult;
}

namespace Game {

class RewardedVideoButtonBehaviour;

/// Opens when the player cannot pay for an upgrade or an item, and offers coins for a video a few times a day. It
/// stays open after the video.
class NotEnoughCoinsPopup : public Orvanta::PopupView {
public:
    Engine::Ref<RewardedVideoButtonBehaviour> RewardedVideoButton;
    Engine::Ref<Engine::SceneObject> RewardedCoinsContainer; ///< The video's offer.
    Engine::Ref<Engine::Label> GetRewardedCoinsFirst;
    Engine::Ref<Engine::Label> GetRewardedCoinsSecond;

    void Open(const Orvanta::PopupParams& parameters) override;
    void Close() override;

    void OnRewardedVideoFinished(Orvanta::RewardedVideoResult result);

protected:
    /// Listens to the video button and fills in its offer.
    void ShowVideoOffer();

private:
    void StopListeningToVideo();
};

/// The same, and also the smallest coin pack that covers what is missing, for real money.
class AlternativeNotEnoughCoinsPopup : public NotEnoughCoinsPopup {
public:
    Engine::Ref<Engine::SceneObject> ProductDisplay; ///< The pack's block, hidden when there is no pack to offer.
    Engine::Ref<Engine::Image> CoinImageView;
    Engine::Ref<Engine::Label> CoinAmountText;
    Engine::Ref<Engine::Label> PriceText;

    void Open(const Orvanta::PopupParams& parameters) override;
    void Close() override;

    void OnBuyButtonClicked();
    void PurchaseItemSuccessful(const Orvanta::IapController::LocalProduct& product, bool userInitiated);
    void PurchaseItemFailed(const Orvanta::IapProduct& product, Orvanta::IapController::FailureReason reason,
                            bool userInitiated);

    const std::optional<PremiumProduct>& Product() const { return _product; }

private:
    void ListenToPurchase(bool listen);
    void OnOverlayClosed(const std::string& contentType);

    std::optional<PremiumProduct> _product;
};

} // namespace Game
