/*
 * Turns a purchase failure reason into its enumerator's name, as a string literal that the caller
 * need not free.
 */
#include "engine/device/Store.h"

namespace Engine {

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    // Leaves the switch for the shared return below, which also serves a value outside the
    // enumeration. With no default label, compilers can warn when a new reason lacks a case.
    case PurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

} // namespace Engine
