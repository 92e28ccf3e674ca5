#pragma once

#include "data/models/CustomizationTypes.h"
#include "progression/shop/PremiumProducts.h"
#include "ui/navigation/PopupView.h"

#include <vector>

namespace Engine {
class AnchoredRect;
class Image;
class Label;
} // namespace Engine

namespace Game {

class ButtonElement;
class DynamicCurrencyBehaviour;
class PurchaseProductDisplayerElement;
struct CustomizationItemData;
struct VipPackData;

/// The shop that sells coins for real money, with one VIP pack as its offer and the free coins between them. Its coin
/// counter starts where the shop last left it and counts what the player gains while it is open.
class PremiumShopPopup : public Orvanta::PopupView {
public:
    Engine::Ref<ButtonElement> SpecialOfferButton;
    std::vector<Engine::Ref<PurchaseProductDisplayerElement>> CoinProductDisplayers; ///< In the order of the products.
    Engine::Ref<Engine::SceneObject> CoinProductsContainer; ///< Hidden when there are no coin products.
    Engine::Ref<Engine::Label> ValueTextUp;
    Engine::Ref<Engine::Label> ValueTextDown;
    Engine::Ref<Engine::SceneObject> PackContainer; ///< The offer's block.
    Engine::Ref<Engine::Label> CoinAmountText;
    Engine::Ref<Engine::Label> SpecialOfferPriceText;
    Engine::Ref<Engine::Label> BonusTextUp;
    Engine::Ref<Engine::Label> BonusTextDown;
    Engine::Ref<Engine::Image> BallImage;
    Engine::Ref<Engine::Image> ThumbnailImage;
    Engine::Ref<Engine::SceneObject> BottomBenefitContainer; ///< Says that a purchase ends the ads, until one has.
    Engine::Ref<DynamicCurrencyBehaviour> CurrencyElement;
    Engine::Ref<Engine::AnchoredRect> Sheet; ///< Optional: shorter by `OfferRoom` while the offer is hidden.
    float OfferRoom = 0.0f;

    bool OpenPopup(Orvanta::SharedPopupParams parameters) override;
    void Open(const Orvanta::PopupParams& parameters) override;
    void Close() override;

    void OnAttemptToBuyProduct(const std::string& productId);
    void OnAttemptToBuySpecialOffer();

    /// The shown pack's first item of that kind; null without one.
    const CustomizationItemData* GetPackCustomizationItem(CustomizationTypes type) const;
    const VipPackData* Pack() const { return _packRegional; }

    void OnCurrencyChanged();
    void OnPurchasedContentValueChanged();
    void OnOverlayOpened(const std::string& contentType);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowOffer(const PremiumPurchaseProductPack& offer);
    void Unsubscribe();

    PremiumShopPopupParams _params;
    float _sheetHeight = 0.0f;
    const VipPackData* _packRegional = nullptr;
    float _initialPremiumDisplayCoins = 0.0f;
    float _initialGameCurrencyAmount = 0.0f;
};

} // namespace Game
