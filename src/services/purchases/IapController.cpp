/*
 * Carries purchases between the game's screens and the platform's store. A buy request goes out to
 * the store and its answer comes back through the listener methods; a completed purchase joins a
 * queue, from which one long-running coroutine takes entries in turn, has the goods given, records
 * the transaction id, saves the player and then confirms the purchase to the store. `_productId`,
 * `_isPurchasing` and `_userInitiated` tie a report to the purchase in hand, so that restored or
 * late deliveries are told apart from what the player has just asked for. Failures, whether found
 * here or reported by the store, meet in HandlePurchaseFailed.
 */
#include "services/purchases/IapController.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Text.h"
#include "engine/device/Device.h"
#include "framework/CoroutineController.h"
#include "services/InternetConnectionController.h"
#include "ui/navigation/LoadingOverlayParams.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/OverlayManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvanta {

using namespace Engine;
using Game::GameConfig;
using Game::PlayerData;

namespace {

// Consumable leaves the switch and shares the final return with any value outside the enum.
// Without a default label, a compiler that warns about switches can point out a newly added type
// here and in FromStoreType.
StoreProductType ToStoreType(ProductType type) {
    switch (type) {
    case ProductType::NonConsumable: return StoreProductType::NonConsumable;
    case ProductType::Subscription: return StoreProductType::Subscription;
    case ProductType::Consumable: break;
    }
    return StoreProductType::Consumable;
}

ProductType FromStoreType(StoreProductType type) {
    switch (type) {
    case StoreProductType::NonConsumable: return ProductType::NonConsumable;
    case StoreProductType::Subscription: return ProductType::Subscription;
    case StoreProductType::Consumable: break;
    }
    return ProductType::Consumable;
}

void OpenLoadingOverlay() {
    if (const Ref<OverlayManager> overlays = Nav::Overlay())
        overlays->Open(Game::LoadingOverlayParams(false));
}

/// Closes whatever overlay is up, the purchase's loading overlay, and then opens `contentType`.
void ReplaceOverlay(const std::string& contentType) {
    // Without an overlay manager nothing is closed or opened, and the caller is not told.
    const Ref<OverlayManager> overlays = Nav::Overlay();
    if (!overlays)
        return;
    // The content type is captured by value and the manager is looked up again inside, so the
    // callback relies on nothing from this call if it runs after the call has returned.
    overlays->CloseAndDo([contentType] {
        if (const Ref<OverlayManager> next = Nav::Overlay())
            next->Open(OverlayParams(contentType));
    });
}

// The active content is checked first, so that an overlay which has meanwhile replaced the loading
// one stays open.
void CloseLoadingOverlay() {
    if (const Ref<OverlayManager> overlays = Nav::Overlay();
        overlays && overlays->CompareActiveContentType("LoadingOverlay"))
        overlays->Close();
}

bool CanRestore() {
    return Service<Device>().Platform() == DevicePlatform::Ios;
}

} // namespace

// A call is ignored while an earlier one is under way or has succeeded. After a failure both flags
// are false again, so another call makes a new attempt.
void IapController::Initialize() {
    Log.Debug("Initialize started");
    if (_isInitialized || _isInitializing) {
        Log.Info("Already initialized");
        return;
    }
    // Set before the wait for a connection, so that a second call during that wait does not start
    // the store twice.
    _isInitializing = true;
    InternetConnectionController::DoAfterConnectionAvailable(WhileAlive(this, [this] { InitializeBuilder(); }));
}

void IapController::InitializeBuilder() {
    Log.Debug("Initialize builder started");
    std::vector<StoreProductDefinition> products;
    for (const auto& [id, product] : GameConfig::Instance().IapProducts) {
        // A subscription left out here does not reach the store's product list, so BuyItem will
        // not find it in the catalogue that comes back.
        if (product.Type == ProductType::Subscription && !GameConfig::Instance().IsSubscriptionModeActive())
            continue;
        // The table's id serves as the store's id too, which is why reports can be matched to
        // `_productId` by either.
        products.push_back({.Id = id, .StoreSpecificId = id, .Type = ToStoreType(product.Type)});
    }
    Service<Store>().Initialize(products, *this);
}

// Reachability is read at each call, because `_isInitialized` stays true when the network is lost
// later.
bool IapController::InitializedAndAvailable() const {
    return _isInitialized && InternetConnectionController::InternetReachability() != NetworkReachability::NotReachable;
}

// Starts from a clean state: the failure mark, the purchase in hand and the queue are reset before
// the catalogue is taken over. A queued purchase dropped here was answered with Pending, so it has
// not been completed at the store.
void IapController::OnInitialized(std::vector<StoreProduct> catalogue) {
    _initializationFailed = false;
    _isPurchasing = false;
    _waitingPurchases.clear();
    Log.Info("OnInitialized: PASS");
    _catalogue = std::move(catalogue);
    for (const StoreProduct& product : _catalogue)
        Log.Info("Initialized Product ID: " + product.Definition.Id);
    // Both flags are set before the queue starts and the event is raised: ConfirmPendingPurchase
    // does nothing while `_isInitialized` is false, and a listener may want to buy at once.
    _isInitialized = true;
    _isInitializing = false;
    CoroutineController::StartCoroutine(RunQueue(), "IapWaitingPurchasesRoutine", true);
    StoreProductsListReceived.Raise();
}

// Besides telling the listeners, this leaves `_initializationFailed` set, which makes BuyItem
// report a failure at once until a later initialisation succeeds.
void IapController::OnInitializeFailed(StoreInitializationFailure reason) {
    Log.Info("Billing failed to initialize!");
    switch (reason) {
    case StoreInitializationFailure::PurchasingUnavailable: Log.Error("Billing disabled!"); break;
    case StoreInitializationFailure::NoProductsAvailable: Log.Error("No products available for purchase!"); break;
    case StoreInitializationFailure::AppNotKnown:
        Log.Error("Is your App correctly uploaded on the relevant publisher console?");
        break;
    }
    _initializationFailureReason = reason;
    _initializationFailed = true;
    _isInitializing = false;
    StoreProductsListReceiveFailed.Raise(reason);
}

// A request made while another purchase runs is only logged: no event is raised, and the product
// and flags of the running purchase stay untouched.
void IapController::BuyItem(const std::string& productId) {
    if (_isPurchasing) {
        Log.Error("Buying Other Product");
        return;
    }
    // Recorded before the checks below, so that an early failure is still credited to the player
    // and shown to them.
    _userInitiated = true;
    _productId = productId;
    if (_initializationFailed || !OrvGm::IsInitialized()) {
        _tempInappProduct = ProductOf(productId); // the failure names this product, not the one bought before
        // The empty id stands for the attempt in hand: HandlePurchaseFailed then takes the product
        // from `_tempInappProduct` and accepts the user-initiated flag without comparing ids.
        OnPurchaseFailed(std::string(), _purchaseFailureReason);
        return;
    }
    const StoreProduct* product = nullptr;
    for (const StoreProduct& entry : _catalogue) {
        if (entry.Definition.Id == productId)
            product = &entry;
    }
    if (!product) {
        Log.Error(fmt::format("Product Type ({}) does not exist in IapProducts", productId));
        _userInitiated = false; // so that a purchase reported later is not taken for this one
        return;
    }
    _tempInappProduct = ProductOf(productId);
    // The store's type replaces the table's, so listeners of PurchaseItemStarted see the product
    // as the store sells it.
    _tempInappProduct.Type = FromStoreType(product->Definition.Type);
    BuyProductWithId(productId);
}

// Either hands the purchase to the store and returns, or falls through to the failure report at
// the end with the reason chosen on the way: PurchasingUnavailable before initialisation,
// ProductUnavailable for a product that is missing or not for sale.
void IapController::BuyProductWithId(const std::string& productId) {
    FailureReason reason = FailureReason::PurchasingUnavailable;
    if (!_isInitialized) {
        Log.Error("BuyProductID FAIL. Not initialized.");
    } else if (const StoreProduct* product = GetCatalogueProduct(productId);
               !product || product->Definition.Id != productId || !product->AvailableToPurchase) {
        Log.Warning("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        reason = FailureReason::ProductUnavailable;
    } else {
        Log.Info(fmt::format("Purchasing product asychronously: '{}'", productId));
        // Set before the store is called, so that an answer given during the call can clear it and
        // is not overwritten afterwards.
        _isPurchasing = true;
        Service<Store>().InitiatePurchase(productId);
        OpenLoadingOverlay();
        PurchaseItemStarted.Raise(_tempInappProduct);
        return;
    }
    // Cleared before the report, so this refusal raises PurchaseItemFailed with false and leaves
    // the current overlay alone.
    _userInitiated = false;
    OnPurchaseFailed(productId, reason);
}

// The id asked for is lowered but the catalogue's ids are compared as they stand, so a product
// needs a lower-case id to be found: "Gems_1" finds "gems_1". The pointer leads into `_catalogue`
// and is void once OnInitialized replaces that.
const StoreProduct* IapController::GetCatalogueProduct(const std::string& productId) const {
    const std::string id = Text::ToLowerAscii(productId);
    const auto found =
        std::ranges::find(_catalogue, id, [](const StoreProduct& product) { return product.Definition.Id; });
    return found == _catalogue.end() ? nullptr : &*found;
}

void IapController::RestorePurchases() {
    if (_isRestoreInProgress)
        return;
    if (!_isInitialized) {
        Log.Warning("RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!CanRestore()) {
        Log.Info("RestorePurchases FAIL. Not supported on this platform. Current = " +
                 std::string(Service<Device>().Platform() == DevicePlatform::Android ? "Android" : "Other"));
        OnPurchaseFailed(std::string(), FailureReason::ExistingPurchasePending);
        return;
    }
    Log.Info("RestorePurchases started ...");
    // Stays set until RestorationWait has seen the queue run dry, so repeated taps in between
    // start no second restoration.
    _isRestoreInProgress = true;
    // The wait starts whatever the result is, because it is also what clears
    // `_isRestoreInProgress`; after a failed restore with nothing queued its condition holds from
    // the start.
    Service<Store>().RestoreTransactions(WhileAlive(this, [this](bool result) {
        CoroutineController::StartCoroutine(RestorationWait(), "IapRestorationRoutine", true);
        Log.Info(fmt::format(
            "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", result));
    }));
}

Routine IapController::RestorationWait() {
    OpenLoadingOverlay();
    RestorationStarted.Raise();
    // RunQueue takes an entry off the queue before handling it, so an empty queue alone does not
    // show that the last purchase is done; `_currentProduct` covers that gap.
    const auto queueEmpty = [this] { return _waitingPurchases.empty() && !_currentProduct; };
    co_await Until(queueEmpty);
    _isRestoreInProgress = false;
    CloseLoadingOverlay();
    RestorationFinished.Raise();
}

// Sorts a reported purchase and queues it, giving no goods itself. Complete closes it at the store
// at once, for an unknown or unusable product; Pending keeps it open until ConfirmPendingPurchase
// is called.
PurchaseProcessingResult IapController::ProcessPurchase(const StoreProduct& product) {
    Log.Info("Process Purchase Start");
    const std::string& id = product.Definition.Id;
    if (!GameConfig::Instance().IapProducts.ContainsKey(id)) {
        if (_productId == id)
            _isPurchasing = false;
        Log.Notice("Product does NOT exist in IapProducts. Probably a deleted product trying to restore!");
        return PurchaseProcessingResult::Complete;
    }
    const bool userInitiated = TakeUserInitiated(id);
    // The id is compared as well, since the flag may already have been taken by an earlier report
    // of the same product.
    if (userInitiated || _productId == id)
        _isPurchasing = false;
    IapProduct bought = ProductOf(id);
    bought.Type = FromStoreType(product.Definition.Type);

    if (!product.HasReceipt() || !product.AvailableToPurchase) {
        Log.Warning(fmt::format("!purchaseProduct.hasReceipt {}, !purchaseProduct.availableToPurchase {}",
                                !product.HasReceipt(), !product.AvailableToPurchase));
        // TakeUserInitiated cleared the flag above, and HandlePurchaseFailed will take it again;
        // without putting it back, the player who started this purchase would see no failure
        // overlay.
        _userInitiated = userInitiated;
        OnPurchaseFailed(id, FailureReason::ProductUnavailable);
        return PurchaseProcessingResult::Complete;
    }
    Log.Info("Process Purchase Start 1");
    // `IsNewPayment` freezes the answer of TakeUserInitiated at this moment. By the time the queue
    // reaches the entry, the player may have started another purchase and the shared flag may
    // speak for that one.
    _waitingPurchases.push_back({.Definition = product.Definition,
                                 .Metadata = product.Metadata,
                                 .Receipt = product.Receipt,
                                 .TransactionId = product.TransactionId,
                                 .IsNewPayment = userInitiated ? 1 : 0,
                                 .Product = bought,
                                 .PurchaseProduct = product});
    Log.Info("WaitingPurchaseProductsQueue Count >> " + std::to_string(_waitingPurchases.size()));
    // Every purchase stays open at the store until its goods are given and saved.
    return PurchaseProcessingResult::Pending;
}

// Started by OnInitialized, it has no end of its own: it sleeps while the queue is empty and
// handles one purchase per turn.
Routine IapController::RunQueue() {
    const auto hasWaiting = [this] { return !_waitingPurchases.empty(); };
    while (true) {
        co_await Until(hasWaiting);
        _currentProduct = std::move(_waitingPurchases.front());
        _waitingPurchases.pop_front();
        const LocalProduct product = *_currentProduct;
        OnInAppProductBought(true, product);
        // Cleared only after the handling, since RestorationWait takes an empty `_currentProduct`
        // as the sign that the work is finished.
        _currentProduct.reset();
    }
}

void IapController::OnInAppProductBought(bool opResult, const LocalProduct& product) {
    Log.Debug(fmt::format("OpResult: {}", opResult), "OnProductBought");
    Log.Debug("Current Product: " + product.TransactionId, "OnProductBought");
    if (!opResult) {
        ConfirmPendingPurchase(product.PurchaseProduct);
        OnPurchaseFailed(product.Definition.Id, FailureReason::Unknown);
        return;
    }
    PlayerData& player = PlayerData::Instance();
    // The transaction id decides, not the product, so buying the same consumable twice grants it
    // twice while a repeated report of one purchase grants nothing more.
    if (std::ranges::find(player.GrantedTransactions(), product.TransactionId) != player.GrantedTransactions().end()) {
        // Given in an earlier run, which ended before the store heard of it, or in this one while it could not be
        // saved: it is confirmed only once that grant is on disk.
        Log.Info("Already granted: " + product.TransactionId);
        ConfirmOnceSaved(product);
        return;
    }
    // Only the VIP state and the removal of ads are set here; other goods come from the listeners
    // that HandlePurchaseSuccessful calls.
    if (product.Product.Type == ProductType::Subscription) {
        player.SetVipState(true, product.Receipt, 0);
        SubscriptionStarted.Raise(product.Metadata, product.IsNewPayment == 1);
    } else if (product.Product.IsNoAds) {
        OrvPlayerData::SetIsAdsActive(false);
    }
    HandlePurchaseSuccessful(product);
    // Recorded after the goods are given and before the save, so that this save holds both. Were
    // the id missing from it, the same purchase reported after a restart would be granted again.
    player.GrantedTransactions().Add(product.TransactionId);
    ConfirmOnceSaved(product);
}

void IapController::ConfirmOnceSaved(const LocalProduct& product) {
    // The goods are on disk before the store may forget the purchase; otherwise it is reported again next time.
    if (PlayerStats::TrySaveDirtyStats())
        ConfirmPendingPurchase(product.PurchaseProduct);
    else
        Log.Notice("The goods of " + product.TransactionId + " could not be saved; the purchase stays open.");
}

void IapController::ConfirmPendingPurchase(const StoreProduct& product) {
    Log.Warning("product id: " + product.Definition.Id);
    Log.Warning(fmt::format("Confirm pending purchases. product hasReceipt: {}", product.HasReceipt()));
    Log.Warning(fmt::format("Confirm pending purchases. initialized: {}", _isInitialized));
    if (_isInitialized && product.HasReceipt()) {
        Log.Warning("Pending purchase condition passed, confirming pending purchase.");
        Service<Store>().ConfirmPendingPurchase(product.Definition.Id, product.TransactionId);
    }
}

// The overlay changes only for a purchase the player is waiting for. Restored and late ones raise
// the same event with false and leave the screen as it is.
void IapController::HandlePurchaseSuccessful(const LocalProduct& product) {
    const bool userInitiated = product.IsNewPayment == 1;
    if (userInitiated)
        ReplaceOverlay("PurchaseSuccessOverlay");
    PurchaseItemSuccessful.Raise(product, userInitiated);
}

void IapController::OnPurchaseFailed(const StoreProduct& product, FailureReason reason) {
    if (product.Definition.Id == _productId)
        _isPurchasing = false;
    // The store's own id is passed on where there is one, which is why the purchase flag was
    // cleared by the plain id first.
    OnPurchaseFailed(product.Definition.StoreSpecificId.empty() ? product.Definition.Id
                                                                : product.Definition.StoreSpecificId,
                     reason);
}

void IapController::OnPurchaseFailed(const std::string& productId, FailureReason reason) {
    Log.Warning(
        fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, ToString(reason)));
    HandlePurchaseFailed(productId, reason);
}

// An empty id matches whatever purchase is in hand. With "gems_1" in hand, a failure of "gems_2"
// therefore leaves `_isPurchasing` and `_userInitiated` alone and is reported with false.
void IapController::HandlePurchaseFailed(const std::string& productId, FailureReason reason) {
    if (productId.empty() || productId == _productId)
        _isPurchasing = false;
    const bool userInitiated = TakeUserInitiated(productId);
    const IapProduct product = productId.empty() ? _tempInappProduct : ProductOf(productId);
    if (userInitiated)
        ReplaceOverlay("PurchaseFailedOverlay");
    PurchaseItemFailed.Raise(product, reason, userInitiated);
}

void IapController::OnPurchaseDeferred(const StoreProduct& product) {
    Log.Info("Purchase deferred: " + product.Definition.Id);
    if (product.Definition.Id != _productId)
        return;
    // It comes back through ProcessPurchase once approved, maybe in another run, as a purchase nobody is waiting for.
    _isPurchasing = false;
    // With the flag gone, the approved purchase is queued with `IsNewPayment` 0 and gets no
    // success overlay, unless the player has started the same product anew.
    _userInitiated = false;
    CloseLoadingOverlay();
}

// Reading the flag uses it up: after BuyItem("gems_1") the first report of "gems_1" gets true and
// a second one false. A report of another product gets false and leaves the flag for its owner.
bool IapController::TakeUserInitiated(const std::string& productId) {
    const bool mine = _userInitiated && (productId.empty() || productId == _productId);
    if (mine)
        _userInitiated = false;
    return mine;
}

// The type is the table's own; BuyItem and ProcessPurchase overwrite it with the store's. An id
// missing from the table gives a product with nothing but that id filled in, so failure listeners
// still learn its name.
IapController::IapProduct IapController::ProductOf(const std::string& productId) const {
    if (const IapProduct* row = GameConfig::Instance().IapProducts.TryGetValue(productId))
        return *row;
    return {.Id = productId};
}

} // namespace Orvanta
