#pragma once

#include "data/models/CustomizationTypes.h"
#include "engine/core/Ref.h"
#include "framework/SerializableDictionary.h"
#include "ui/navigation/PanelView.h"

#include <string>

namespace Engine {
class Image;
class Label;
struct StoreProduct;
} // namespace Engine

namespace Game {

struct CustomizationItemData;
struct VipPackData;

/// The remove-ads starter pack on sale for a limited time: buying it ends the ads and adds coins. It stands in for
/// the VIP offers while the premium shop is not open.
class StarterPackPanel : public Orvanta::PanelView {
public:
    static constexpr const char* RemoveAdsProductId = "quintor_removeads";

    Engine::Ref<Engine::Label> LimitedOfferText;
    Engine::Ref<Engine::Label> RemainingTimeText; ///< The countdown writes here.
    Engine::Ref<Engine::Label> CoinAmountText;
    Engine::Ref<Engine::Label> ValueTextUp;
    Engine::Ref<Engine::Label> ValueTextDown;
    Engine::Ref<Engine::Label> OriginalCostText; ///< The full price.
    Engine::Ref<Engine::Label> BuyButtonText;

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;

    /// The offer price and the full price: the store's, or else the fallback, times the multiplier.
    void SetProductPrices(const Engine::StoreProduct* product, float defaultOfferPrice, int offerMultiplier);

    /// For the buy button: tries the purchase a moment later.
    void OnBuyButtonClicked();

    void OnOverlayOpened(const std::string& contentType);
    void OnOverlayClosed(const std::string& contentType);

protected:
    void OnUpdate() override;

    /// Runs 0.3 s of real time after the buy button's press.
    virtual void Buy();

private:
    void UpdateRemainingTime();
    void Unsubscribe();
};

/// A VIP pack as a limited offer. Each kind shows one of the premium shop's packs and sells it under its own product.
class PSStarterPackPanel : public StarterPackPanel {
public:
    /// One look of the panel; `SetStyle` shows one and hides the others.
    struct Style {
        Engine::Ref<Engine::SceneObject> StyleObject;
        Engine::Ref<Engine::Label> RemainingTimeText;
    };
    using StyleDictionary = SerializableDictionary<int, Style>;

    Engine::Ref<Engine::Label> BonusTextUp;
    Engine::Ref<Engine::Label> BonusTextDown;
    Engine::Ref<Engine::Image> BallImage;
    Engine::Ref<Engine::Image> HatImage;
    Engine::Ref<Engine::Image> UniformImage;
    Engine::Ref<Engine::SceneObject> PackContent; ///< Hidden when the pack cannot be found.
    StyleDictionary Styles;

    void Open(const Orvanta::PanelParams& parameters) override;

    /// A number without a style changes nothing.
    void SetStyle(int style);

    /// The pack's first item of that kind; null when it has none.
    const CustomizationItemData* GetPackCustomizationItem(CustomizationTypes type) const;

    const VipPackData* Pack() const { return _pack; }

protected:
    void Buy() override;

    /// The pack on offer; null when the premium shop has none.
    virtual const VipPackData* FindPack() const;
    virtual std::string ProductId() const { return "velotrix_equipmentoffer1"; }
    virtual float FallbackPrice() const;

private:
    void ShowPack();

    const VipPackData* _pack = nullptr;
    const Style* _activeStyle = nullptr;
};

/// The Christmas pack as an offer.
class PSSantaPackPanel : public PSStarterPackPanel {
protected:
    const VipPackData* FindPack() const override;
    std::string ProductId() const override { return "velotrix_santa_offer"; }
    float FallbackPrice() const override;
};

/// The Halloween pack as an offer.
class PSHalloweenPackPanel : public PSStarterPackPanel {
protected:
    const VipPackData* FindPack() const override;
    std::string ProductId() const override { return "velotrix_halloween_offer"; }
    float FallbackPrice() const override;
};

} // namespace Game
