/*
 * Plays a purchase through from a test sheet to the game's confirmation, and saves its state so
 * that an unfinished purchase outlives the run. A choice reaches Decide, which reports a failure
 * or has Charge put a transaction on the pending list and save it; a timer later delivers it to
 * the listener, and confirmation takes it off the list. Initialize has to come before purchases,
 * since a decision made without a listener is dropped. The delayed steps look their transaction up
 * in the pending list again, because it may have been confirmed while they waited.
 */
#include "standins/store/StoreStandIn.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "standins/ui/StandInSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace StandIns {

using namespace Engine;

namespace {

constexpr float InitializeSeconds = 0.5f;
constexpr float SheetSeconds = 1.0f;    ///< How long a scripted sheet stays up.
constexpr float DeliverSeconds = 0.5f;  ///< From the charge to the report, a window in which the game may die.
constexpr float ApprovalSeconds = 5.0f; ///< Until a deferred purchase is approved.
constexpr float RestoreSeconds = 1.0f;

/// The count of transactions, kept in the saved game as well as in the store's file.
constexpr const char* TransactionCountKey = "StoreTransactionCount";
/// The transactions that the saved game has granted, as the list of a stat: {"_list": ["TX000001", ...]}.
constexpr const char* GrantedKey = "GrantedTransactions";

} // namespace

// The four outcomes are the strings that Decide tells apart. Loading here fills the pending and
// owned lists before Initialize reports from them.
StoreStandIn::StoreStandIn(Environment& environment)
    : StandIn(environment, "store", {"buy", "cancel", "fail", "defer"}) {
    Load();
}

// The catalogue follows the game's definitions, not the price list: an entry for a product that
// the game doesn't define is never looked at. A defined product with no readable price costs 0.99,
// and one with no title goes by its id.
void StoreStandIn::Initialize(const std::vector<StoreProductDefinition>& products, StoreListener& listener) {
    Record("initialize", "", Json::Object({{"products", static_cast<int>(products.size())}}));
    _listener = &listener;
    const Json prices = Assets::ReadJson("settings/store.json");
    const std::string currency = prices["currency"].AsString().value_or("USD");
    _catalogue.clear();
    for (const StoreProductDefinition& definition : products) {
        const Json entry = prices["products"][definition.Id];
        const float price = entry["price"].AsFloat().value_or(0.99f);
        _catalogue.push_back({.Definition = definition,
                              .Metadata = {.LocalizedPrice = price,
                                           .LocalizedPriceString = fmt::format("{:.2f}", price),
                                           .IsoCurrencyCode = currency,
                                           .LocalizedTitle = entry["title"].AsString().value_or(definition.Id),
                                           .LocalizedDescription = ""}});
    }
    // The products go out through Catalogue rather than as `_catalogue`, so that a price set by
    // the script is already in them.
    AnswerLater(InitializeSeconds, [this] {
        _listener->OnInitialized(Catalogue());
        // What was charged in an earlier run and never confirmed is reported again, as a real store does.
        for (const Transaction& transaction : std::vector<Transaction>(_pending)) {
            // The loop walks a copy, because Deliver can confirm a transaction and so erase it
            // from `_pending` in the middle of the walk. A deferred one waits the full approval
            // time again, as the time already waited isn't saved.
            if (transaction.Deferred)
                ApproveLater(transaction.Id);
            else
                Deliver(transaction);
        }
    });
}

void StoreStandIn::InitiatePurchase(const std::string& productId) {
    Record("purchase", productId);
    const StoreProduct product = ProductOf(productId);
    const std::string price =
        fmt::format("{} {}", product.Metadata.LocalizedPriceString, product.Metadata.IsoCurrencyCode);
    // A sheet left from an earlier purchase goes first, since `_sheet` can hold on to one only.
    StandInSheet::Close(_sheet);
    // With an outcome set by the script the sheet has no buttons and is only shown for a second.
    // The outcome is captured now, so a change during that second doesn't alter this purchase.
    if (!Outcome().empty()) {
        _sheet =
            StandInSheet::Show("Test purchase", {product.Metadata.LocalizedTitle, price, "No money is charged."}, {});
        AnswerLater(SheetSeconds, [this, productId, outcome = Outcome()] {
            StandInSheet::Close(_sheet);
            Decide(productId, outcome);
        });
        return;
    }
    // Makes the callback for one button. It keeps the bare pointer, which is fine for the string
    // literals below but would dangle for the text of a temporary string.
    const auto choice = [this, productId](const char* outcome) {
        return [this, productId, outcome] { Decide(productId, outcome); };
    };
    _sheet = StandInSheet::Show("Test purchase", {product.Metadata.LocalizedTitle, price, "No money is charged."},
                                {{"StoreCancel", "Cancel", choice("cancel")},
                                 {"StoreFail", "Fail", choice("fail")},
                                 {"StoreDefer", "Ask later", choice("defer")},
                                 {"StoreBuy", "Buy", choice("buy")}},
                                "StoreCancel");
}

// Any outcome other than "buy", "defer" and "cancel" ends as a declined payment. The successful
// ones aren't recorded here, because Charge records them together with their transaction id.
void StoreStandIn::Decide(const std::string& productId, const std::string& outcome) {
    if (!_listener)
        return;
    if (outcome == "buy" || outcome == "defer") {
        Charge(productId, outcome == "defer");
    } else {
        Record(outcome, productId);
        _listener->OnPurchaseFailed(ProductOf(productId), outcome == "cancel" ? PurchaseFailureReason::UserCancelled
                                                                              : PurchaseFailureReason::PaymentDeclined);
    }
}

// The transaction is on the pending list and saved before the listener hears of it. If the game
// ends between the charge and the delivery, the next Initialize finds it and reports it again.
void StoreStandIn::Charge(const std::string& productId, bool deferred) {
    std::optional<std::string> id = NextTransactionId();
    // With no id left nothing has been added to the pending list yet, so the purchase can simply
    // fail.
    if (!id) {
        Record("fail", productId);
        _listener->OnPurchaseFailed(ProductOf(productId), PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    const Transaction transaction{.ProductId = productId, .Id = std::move(*id), .Deferred = deferred};
    _pending.push_back(transaction);
    Save();
    Record(deferred ? "defer" : "buy", productId, Json::Object({{"transaction", transaction.Id}}));
    if (deferred) {
        _listener->OnPurchaseDeferred(ProductOf(productId));
        ApproveLater(transaction.Id);
        return;
    }
    AnswerLater(DeliverSeconds, [this, transaction] { Deliver(transaction); });
}

// Takes the id and not a reference or an iterator, because the pending list may grow or shrink
// during the wait. A transaction that has left the list by then is passed over.
void StoreStandIn::ApproveLater(const std::string& transactionId) {
    AnswerLater(ApprovalSeconds, [this, transactionId] {
        const auto found = std::ranges::find(_pending, transactionId, &Transaction::Id);
        if (found == _pending.end())
            return;
        // The cleared mark is saved before delivery. Were the game to end during it, the next
        // start would deliver the purchase at once and not wait for approval a second time.
        found->Deferred = false;
        Save();
        Record("approve", found->ProductId, Json::Object({{"transaction", transactionId}}));
        Deliver(*found);
    });
}

// A transaction confirmed since the timer was set isn't reported again. When the listener answers
// anything but Complete, it stays pending until the game calls ConfirmPendingPurchase, or is
// reported again after the next start.
void StoreStandIn::Deliver(const Transaction& transaction) {
    if (std::ranges::find(_pending, transaction.Id, &Transaction::Id) == _pending.end())
        return;
    const PurchaseProcessingResult result =
        _listener->ProcessPurchase(WithPurchase(transaction.ProductId, transaction.Id));
    if (result == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(transaction.ProductId, transaction.Id);
}

// An id that isn't pending is ignored without a record, so confirming twice has no further effect.
void StoreStandIn::ConfirmPendingPurchase(const std::string& productId, const std::string& transactionId) {
    const auto found = std::ranges::find(_pending, transactionId, &Transaction::Id);
    if (found == _pending.end())
        return;
    Record("confirm", productId, Json::Object({{"transaction", transactionId}}));
    _pending.erase(found);
    if (ProductOf(productId).Definition.Type != StoreProductType::Consumable &&
        std::ranges::find(_owned, productId) == _owned.end())
        _owned.push_back(productId);
    Save();
}

void StoreStandIn::RestoreTransactions(std::function<void(bool)> onDone) {
    Record("restore", "", Json::Object({{"owned", static_cast<int>(_owned.size())}}));
    // Each owned product gets a new id and goes straight to the listener without entering the
    // pending list, which is why the listener's result isn't looked at. The copy keeps the loop
    // valid if the listener's work adds to `_owned`.
    AnswerLater(RestoreSeconds, [this, onDone = std::move(onDone)] {
        // A restored purchase is a transaction of its own, which nobody has to confirm.
        for (const std::string& productId : std::vector<std::string>(_owned)) {
            const std::optional<std::string> id = NextTransactionId();
            if (_listener && id)
                _listener->ProcessPurchase(WithPurchase(productId, *id));
        }
        // One save after the loop is enough to store the count that the new ids have moved on.
        Save();
        if (onDone)
            onDone(true);
    });
}

// Always returns a product: an id outside the catalogue gives a bare one marked as unavailable, so
// that failures can still be reported with it. The script's price is put on the returned copy, and
// the catalogue keeps the listed one for when the override is lifted.
StoreProduct StoreStandIn::ProductOf(const std::string& productId) const {
    const auto found =
        std::ranges::find(_catalogue, productId, [](const StoreProduct& product) { return product.Definition.Id; });
    if (found == _catalogue.end())
        return {.Definition = {.Id = productId, .StoreSpecificId = productId}, .AvailableToPurchase = false};
    StoreProduct product = *found;
    // An override of 2.5 reads "2.50" here; the currency code stays that of the price list.
    if (_price) {
        product.Metadata.LocalizedPrice = *_price;
        product.Metadata.LocalizedPriceString = fmt::format("{:.2f}", *_price);
    }
    return product;
}

std::vector<StoreProduct> StoreStandIn::Catalogue() const {
    std::vector<StoreProduct> catalogue;
    for (const StoreProduct& product : _catalogue)
        catalogue.push_back(ProductOf(product.Definition.Id));
    return catalogue;
}

// `_price` changes only after every detail has passed, so a refused set leaves the earlier price
// in force. A set without a price lifts the override, and a price of 0 is accepted.
std::string StoreStandIn::TakeDetails(const std::string& /*outcome*/, const Details& details) {
    std::optional<float> price;
    for (const auto& [key, value] : details) {
        if (key != "price")
            return "store takes only the detail price";
        price = Text::ParseFloat(value);
        if (!price || *price < 0)
            return "a price is a number, not " + value;
    }
    _price = price;
    return "";
}

StoreProduct StoreStandIn::WithPurchase(const std::string& productId, const std::string& transactionId) const {
    StoreProduct product = ProductOf(productId);
    product.TransactionId = transactionId;
    product.Receipt =
        Json::Object({{"Store", "StandIn"}, {"TransactionID", transactionId}, {"Payload", productId}}).ToText();
    return product;
}

std::optional<std::string> StoreStandIn::NextTransactionId() {
    // The game pays each id once, so an id given again would be charged and never granted. The count is kept in the
    // store's file and in the saved game, which holds it from before the grant that it numbers; and whatever becomes of
    // both, an id is drawn above all that the saved game has granted.
    const std::int64_t saved = Preferences::GetLong(TransactionCountKey).value_or(0);
    const std::int64_t granted = HighestGranted();
    if (granted > std::max(_transactionCount, saved))
        Log::Notice(fmt::format("The store's count of transactions ({}) is behind the saved game's grants, which reach "
                                "TX{:06}; it numbers on from there.",
                                std::max(_transactionCount, saved), granted));
    // The highest of the three counts wins. With 3 in the store's file, 5 in the saved game and a
    // highest grant of TX000007, the next id is TX000008. Six digits are a minimum width, so
    // longer numbers are written in full.
    const std::int64_t last = std::max({_transactionCount, saved, granted});
    // Tested before the addition, because going past the largest signed value is undefined
    // behaviour.
    if (last == std::numeric_limits<std::int64_t>::max()) {
        Log::Notice("The store has numbered as many transactions as it can, and charges nothing more.");
        return std::nullopt;
    }
    _transactionCount = last + 1;
    // Only the saved game's count is written here. The store's file gets its own from the Save
    // that both callers make afterwards.
    Preferences::SetLong(TransactionCountKey, _transactionCount);
    // Unlike the older forms, "T000001" and sixteen hex digits, which a profile may hold already granted while the
    // count that gave them is gone.
    return fmt::format("TX{:06}", _transactionCount);
}

// A list that can't be parsed counts as no grants, and items that aren't text or have another form
// are skipped.
std::int64_t StoreStandIn::HighestGranted() {
    const std::optional<Json> granted = Json::Parse(Preferences::GetString(GrantedKey).value_or(""));
    std::int64_t highest = 0;
    if (!granted)
        return highest;
    for (const Json& item : (*granted)["_list"].Items()) {
        const std::string id = item.AsString().value_or("");
        if (!id.starts_with("TX"))
            continue;
        std::int64_t number = 0;
        // The digits must run to the end of the id: "TX000012" gives 12, while "TX12a" is skipped.
        // A bare "TX" also ends where it began, so its length is tested separately.
        const auto [end, error] = std::from_chars(id.data() + 2, id.data() + id.size(), number);
        if (end != id.data() + id.size() || id.size() == 2)
            continue;
        // One too long to count stands above every id that could still be drawn.
        highest = std::max(highest,
                           error == std::errc::result_out_of_range ? std::numeric_limits<std::int64_t>::max() : number);
    }
    return highest;
}

// Reads the keys that Save writes, so the two have to change together. A negative count becomes 0,
// and a pending entry without a product or an id is left out, since it could be neither delivered
// nor confirmed.
void StoreStandIn::Load() {
    const Json state = LoadState();
    _transactionCount = std::max<std::int64_t>(state["transactions"].AsLong().value_or(0), 0);
    for (const Json& entry : state["pending"].Items()) {
        const std::optional<std::string> product = entry["product"].AsString();
        const std::optional<std::string> id = entry["transaction"].AsString();
        if (product && id)
            _pending.push_back({*product, *id, entry["deferred"].AsBool().value_or(false)});
    }
    for (const Json& entry : state["owned"].Items()) {
        if (const std::optional<std::string> product = entry.AsString())
            _owned.push_back(*product);
    }
}

// Writes the whole state each time, so it has to be called after any change to the count or to
// either list.
void StoreStandIn::Save() {
    Json pending = Json::Array();
    for (const Transaction& transaction : _pending)
        pending.Add(Json::Object(
            {{"product", transaction.ProductId}, {"transaction", transaction.Id}, {"deferred", transaction.Deferred}}));
    Json owned = Json::Array();
    for (const std::string& product : _owned)
        owned.Add(product);
    SaveState(Json::Object({{"transactions", _transactionCount}, {"pending", pending}, {"owned", owned}}));
}

} // namespace StandIns
