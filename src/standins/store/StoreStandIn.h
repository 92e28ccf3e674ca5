#pragma once

#include "engine/device/Store.h"
#include "engine/scene/SceneObject.h"
#include "standins/StandIn.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace StandIns {

/// A store that charges nothing. Each purchase shows a sheet that says so, on which the player, or the script, buys,
/// cancels, fails or defers; the detail "price" sets what every product costs, in its currency. Like a real store it
/// keeps the purchases that the game has not confirmed, and the products that it owns, across runs: an unconfirmed one
/// is reported again at the next start. No two transactions share an id, whatever becomes of its file.
class StoreStandIn final : public Engine::Store, public StandIn {
public:
    explicit StoreStandIn(Environment& environment);

    void Initialize(const std::vector<Engine::StoreProductDefinition>& products,
                    Engine::StoreListener& listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId, const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool result)> onDone) override;

protected:
    std::string TakeDetails(const std::string& outcome, const Details& details) override;

private:
    struct Transaction {
        std::string ProductId;
        std::string Id;
        bool Deferred = false;
    };

    void Decide(const std::string& productId, const std::string& outcome);
    void Charge(const std::string& productId, bool deferred);
    void Deliver(const Transaction& transaction);
    void ApproveLater(const std::string& transactionId);

    Engine::StoreProduct ProductOf(const std::string& productId) const;
    std::vector<Engine::StoreProduct> Catalogue() const;
    Engine::StoreProduct WithPurchase(const std::string& productId, const std::string& transactionId) const;
    /// One that no other transaction of the profile has, in this run or any other; the same in runs that are the same.
    /// None, with a line, once the count has reached its end.
    std::optional<std::string> NextTransactionId();
    /// The number of the highest id of the "TX" form among the saved game's grants; 0 for none.
    static std::int64_t HighestGranted();

    void Load();
    void Save();

    Engine::StoreListener* _listener = nullptr;
    std::vector<Engine::StoreProduct> _catalogue;
    std::vector<Transaction> _pending;  ///< Charged, and not yet confirmed by the game.
    std::vector<std::string> _owned;    ///< Confirmed products that are not used up.
    std::int64_t _transactionCount = 0; ///< Of the transactions numbered so far.
    std::optional<float> _price;        ///< Of every product, in place of the price list's.
    Engine::Ref<Engine::SceneObject> _sheet;
};

} // namespace StandIns
