#pragma once

#include "data/config/IapProduct.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/device/Store.h"
#include "framework/OrvLog.h"
#include "framework/Singleton.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Orvanta {

/// The one way to the store: it starts the purchases that the screens ask for, completes what the store reports one
/// at a time and tells the game through its events. The goods themselves are given by the listeners of
/// `PurchaseItemSuccessful`; a transaction is completed once, however often the store reports it.
class IapController : public Singleton<IapController>, public Engine::StoreListener {
public:
    using IapProduct = Orvanta::IapProduct;
    using FailureReason = Engine::PurchaseFailureReason;

    /// A purchase that the store has completed.
    struct LocalProduct {
        Engine::StoreProductDefinition Definition;
        Engine::StoreProductMetadata Metadata;
        std::string Receipt;
        std::string TransactionId;
        int IsNewPayment = 0; ///< 1 when the player started it in this run; 0 when restored or delivered late.
        IapProduct Product;
        Engine::StoreProduct PurchaseProduct;
    };

    static inline Engine::StaticEvent<const IapProduct&> PurchaseItemStarted;
    static inline Engine::StaticEvent<const LocalProduct&, bool> PurchaseItemSuccessful; ///< And user-initiated.
    static inline Engine::StaticEvent<const IapProduct&, FailureReason, bool> PurchaseItemFailed;
    static inline Engine::StaticEvent<const Engine::StoreProductMetadata&, bool> SubscriptionStarted;
    static inline Engine::StaticEvent<> RestorationStarted;
    static inline Engine::StaticEvent<> RestorationFinished;
    static inline Engine::StaticEvent<> StoreProductsListReceived;
    static inline Engine::StaticEvent<Engine::StoreInitializationFailure> StoreProductsListReceiveFailed;

    /// Starts the store once there is a connection.
    void Initialize();

    bool IsInitialized() const { return _isInitialized; }

    /// Initialised, and the device can reach a network: the screens test it before buying.
    bool InitializedAndAvailable() const;

    /// Starts a purchase of a product of the configuration's table; refused while another one runs.
    void BuyItem(const std::string& productId);

    /// The catalogue's product of that id, whatever its case; none before the catalogue came.
    const Engine::StoreProduct* GetCatalogueProduct(const std::string& productId) const;

    /// Only where the platform's store can; elsewhere a failure is reported.
    void RestorePurchases();

    bool IsPurchasing() const { return _isPurchasing; }
    bool InitializationFailed() const { return _initializationFailed; }
    const std::vector<Engine::StoreProduct>& CatalogueProducts() const { return _catalogue; }
    std::size_t WaitingPurchaseCount() const { return _waitingPurchases.size(); }

    // The store's reports.
    void OnInitialized(std::vector<Engine::StoreProduct> catalogue) override;
    void OnInitializeFailed(Engine::StoreInitializationFailure reason) override;
    Engine::PurchaseProcessingResult ProcessPurchase(const Engine::StoreProduct& product) override;
    void OnPurchaseFailed(const Engine::StoreProduct& product, FailureReason reason) override;
    void OnPurchaseDeferred(const Engine::StoreProduct& product) override;

    const OrvLog Log{"IapController", DebugLevels::Info};

private:
    void InitializeBuilder();
    void BuyProductWithId(const std::string& productId);
    void ConfirmPendingPurchase(const Engine::StoreProduct& product);
    /// Confirms the purchase if the game can be saved with its grant, and says so otherwise.
    void ConfirmOnceSaved(const LocalProduct& product);
    void OnInAppProductBought(bool opResult, const LocalProduct& product);
    void HandlePurchaseSuccessful(const LocalProduct& product);
    void OnPurchaseFailed(const std::string& productId, FailureReason reason);
    void HandlePurchaseFailed(const std::string& productId, FailureReason reason);

    /// Whether the player started the purchase of that product in this run; the answer is given once.
    bool TakeUserInitiated(const std::string& productId);

    /// The table's product of that id, with the type that the store gives it.
    IapProduct ProductOf(const std::string& productId) const;

    Engine::Routine RunQueue();
    Engine::Routine RestorationWait();

    std::vector<Engine::StoreProduct> _catalogue;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _initializationFailed = false;
    Engine::StoreInitializationFailure _initializationFailureReason{};
    FailureReason _purchaseFailureReason = FailureReason::PurchasingUnavailable;
    bool _isPurchasing = false;
    std::deque<LocalProduct> _waitingPurchases;
    std::optional<LocalProduct> _currentProduct;
    IapProduct _tempInappProduct;
    std::string _productId;
    bool _isRestoreInProgress = false;
    bool _userInitiated = false;
};

} // namespace Orvanta
