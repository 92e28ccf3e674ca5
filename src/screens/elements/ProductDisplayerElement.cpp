#include "screens/elements/ProductDisplayerElement.h"

#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/CoroutineController.h"
#include "screens/elements/RewardIncrementBehaviour.h"
#include "services/InternetConnectionController.h"
#include "services/purchases/IapController.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr float BuyDelay = 0.3f; ///< Real seconds, for the press to show.

/// The store's price, or else the fallback.
float PriceOf(const std::string& productId, float fallback) {
    const StoreProduct* product = IapController::Instance().GetCatalogueProduct(productId);
    return product ? product->Metadata.LocalizedPrice : fallback;
}

/// Runs `attempt` a moment after the press when there is a connection, and otherwise tells the player why not.
template <class Attempt>
void AttemptLater(Component& owner, Attempt attempt) {
    CoroutineController::DoAfterGivenTime(BuyDelay, WhileAlive(&owner, [attempt] {
                                              if (InternetConnectionController::HasConnection())
                                                  attempt();
                                              else
                                                  Nav::Overlay()->Open("NoInternetOverlay");
                                          }));
}

} // namespace

void ProductDisplayerElement::Initialize(const PremiumProduct& product) {
    Product = product;
    if (ChangeSprite && ProductImage && product.ProductSprite)
        ProductImage->SetPicture(product.ProductSprite);
    if (!CoinAmountDisplayer)
        return;
    const bool coins = product.Metadata.type == "Coin";
    CoinAmountDisplayer->Owner().SetActive(coins);
    if (coins)
        CoinAmountDisplayer->SetEarnedCoin(static_cast<float>(product.Metadata.amount));
}

void PurchaseProductDisplayerElement::Initialize(const PremiumProduct& product) {
    ProductDisplayerElement::Initialize(product);
    PriceText->SetText(Culture::Invariant().N2(PriceOf(product.Metadata.id, product.Price)));
}

void PurchaseProductDisplayerElement::OnBuyButtonClicked() {
    AttemptLater(*this, [this] { AttemptToBuy.Raise(Product.Metadata.id); });
}

void ProductPackDisplayerElement::Initialize(const PremiumPurchaseProductPack& pack) {
    _pack = pack;
    // A pack's row prints its price as it is, without rounding it to cents.
    PriceText->SetText(Text::FromFloat(PriceOf(pack.id, pack.price)));
    for (std::size_t index = 0; index < ProductDisplayers.size(); ++index) {
        const bool shown = index < pack.Products.size();
        ProductDisplayers[index]->Owner().SetActive(shown);
        if (shown)
            ProductDisplayers[index]->Initialize(pack.Products[index]);
    }
}

// A row buys the pack that it shows.
void ProductPackDisplayerElement::OnBuyButtonClicked() {
    AttemptLater(*this, [this] { AttemptToBuy.Raise(_pack.id); });
}

void IapProductElement::OnBuyButtonClicked() {
    AttemptLater(*this, [this] { AttemptToBuy.Raise(*this); });
}

} // namespace Game
