#pragma once

#include "engine/device/Service.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

/// Why the store could not be started.
enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// Why a purchase did not happen.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* ToString(PurchaseFailureReason reason);

/// What the store must finish with a purchase that it reported.
enum class PurchaseProcessingResult {
    Complete, ///< The store may finish the transaction.
    Pending,  ///< It stays open, and is reported again at the next start, until it is confirmed.
};

struct StoreProductDefinition {
    std::string Id;
    std::string StoreSpecificId;
    StoreProductType Type = StoreProductType::Consumable;
};

struct StoreProductMetadata {
    float LocalizedPrice = 0.0f;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
};

/// A product of the store's catalogue, with the purchase in hand when there is one.
struct StoreProduct {
    StoreProductDefinition Definition;
    StoreProductMetadata Metadata;
    std::string Receipt;       ///< Empty when no purchase is in hand.
    std::string TransactionId; ///< The same each time an unconfirmed purchase is reported again.
    bool AvailableToPurchase = true;

    bool HasReceipt() const { return !Receipt.empty(); }
};

/// What the store reports to the game, always later than the call and on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(std::vector<StoreProduct> catalogue) = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason) = 0;

    /// A bought, restored or approved purchase.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;

    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;

    /// The purchase waits for somebody's approval; it is reported through `ProcessPurchase` once given.
    virtual void OnPurchaseDeferred(const StoreProduct& /*product*/) {}
};

/// The platform's in-app purchase service. Without an installed service it never answers.
class Store {
public:
    virtual ~Store() = default;

    /// Reports to `listener`, which must outlive the store, from now on. Unconfirmed purchases of earlier runs are
    /// reported again once the store is initialised.
    virtual void Initialize(const std::vector<StoreProductDefinition>& /*products*/, StoreListener& /*listener*/) {}

    virtual void InitiatePurchase(const std::string& /*productId*/) {}

    /// Ends the purchase with this transaction, which the store will then not report again.
    virtual void ConfirmPendingPurchase(const std::string& /*productId*/, const std::string& /*transactionId*/) {}

    /// Only Apple's stores can. Reports every owned product through `ProcessPurchase` and then calls `onDone`.
    virtual void RestoreTransactions(std::function<void(bool result)> onDone) {
        if (onDone)
            onDone(false);
    }
};

} // namespace Engine
