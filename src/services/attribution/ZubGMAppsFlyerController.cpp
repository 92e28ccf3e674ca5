/*
 * Passes install data from the attribution service to the game and sends purchase and
 * tracking-prompt events the other way. OnStart subscribes to the game's events, then starts the
 * service with callbacks that lead to the handlers here. Conversion data is parsed, trimmed and,
 * on a first launch, stored; its status goes on to SetAttribution, which hands the backend update
 * to OrvGm and raises DeeplinkCheckCompleted. A prompt's details are kept in fields, so that the
 * later status event can be reported with them.
 */
#include "services/attribution/ZubGMAppsFlyerController.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmReporting.h"
#include "data/PlayerData.h"
#include "engine/core/Text.h"
#include "engine/device/Attribution.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;
using Orvanta::IapController;
using Orvanta::IDFAAuthorizationStatus;
using Orvanta::OrvGm;

namespace {

/// The share of a price that reaches the maker after the store's cut.
constexpr float RevenueShare = 0.7f;

constexpr const char* AdMediationName = "ad mediation";

std::string_view ToString(IDFAAuthorizationStatus status) {
    switch (status) {
    case IDFAAuthorizationStatus::NotNecessary: return "NotNecessary";
    case IDFAAuthorizationStatus::NotDetermined: return "NotDetermined";
    case IDFAAuthorizationStatus::Restricted: return "Restricted";
    case IDFAAuthorizationStatus::Denied: return "Denied";
    case IDFAAuthorizationStatus::Authorized: return "Authorized";
    }
    return "NotDetermined";
}

} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. It includes is_first_launch, which has to be read before these keys are erased.
const std::vector<std::string>& ZubGMAppsFlyerController::ExcludedFields() {
    static const std::vector<std::string> fields = {
        "click_time",     "is_branded_link",   "ts",
        "agency",         "http_referrer",     "af_cpi",
        "cost_cents_USD", "is_universal_link", "install_time",
        "iscache",        "af_click_lookback", "af_r",
        "clickid",        "is_first_launch",   "redirect_response_data",
        "orig_cost",      "match_type",        "retargeting_conversion_type",
        "af_message"};
    return fields;
}

// DevToken and AndroidAppId must be set before this runs, since Init receives them here. The
// game's events are subscribed before the service starts, so a handler is in place for whatever
// follows.
void ZubGMAppsFlyerController::OnStart() {
    Orvanta::ZubGmIDFAController::IsAuthorizationNeeded();
    IapController::PurchaseItemStarted.Subscribe(this, &ZubGMAppsFlyerController::OnPurchaseItemStarted);
    IapController::PurchaseItemSuccessful.Subscribe(this, &ZubGMAppsFlyerController::OnPurchaseItemSuccessful);
    // Only a platform with a tracking prompt of its own raises these.
    Orvanta::ZubGmIDFAController::IDFANativeUiAuthorizationInitiated.Subscribe(
        this, &ZubGMAppsFlyerController::OnIDFANativeUiAuthorizationInitiated);
    Orvanta::ZubGmIDFAController::AuthorizationStatusChanged.Subscribe(
        this, &ZubGMAppsFlyerController::OnAuthorizationStatusChanged);
    Attribution& attribution = Service<Attribution>();
    attribution.SetDebug(false);
    attribution.StartAdRevenue(AdMediationName);
    const Ref<ZubGMAppsFlyerController> self = this;
    // Turns a member function into a plain text callback for Init. Each callback carries its own
    // Ref and tests it when it runs, so an empty Ref makes a late call do nothing.
    const auto forward = [self](void (ZubGMAppsFlyerController::*handler)(const std::string&)) {
        return [self, handler](const std::string& text) {
            if (self)
                (self.Get()->*handler)(text);
        };
    };
    attribution.Init(DevToken, AndroidAppId,
                     {.ConversionDataSuccess = forward(&ZubGMAppsFlyerController::OnConversionDataSuccess),
                      .ConversionDataFail = forward(&ZubGMAppsFlyerController::OnConversionDataFail),
                      .AppOpenAttribution = forward(&ZubGMAppsFlyerController::OnAppOpenAttribution),
                      .AppOpenAttributionFailure = forward(&ZubGMAppsFlyerController::OnAppOpenAttributionFailure)});
    attribution.Start();
}

// Each Unsubscribe names the same object and handler as its Subscribe in OnStart; a subscription
// added there needs its counterpart here.
void ZubGMAppsFlyerController::OnDestroy() {
    IapController::PurchaseItemStarted.Unsubscribe(this, &ZubGMAppsFlyerController::OnPurchaseItemStarted);
    IapController::PurchaseItemSuccessful.Unsubscribe(this, &ZubGMAppsFlyerController::OnPurchaseItemSuccessful);
    Orvanta::ZubGmIDFAController::IDFANativeUiAuthorizationInitiated.Unsubscribe(
        this, &ZubGMAppsFlyerController::OnIDFANativeUiAuthorizationInitiated);
    Orvanta::ZubGmIDFAController::AuthorizationStatusChanged.Unsubscribe(
        this, &ZubGMAppsFlyerController::OnAuthorizationStatusChanged);
}

void ZubGMAppsFlyerController::Report(const std::string& eventName, const Json& eventValues) {
    Service<Attribution>().SendEvent(eventName, eventValues);
}

// The flag is set before the event goes out, so a listener that asks IsDeeplinkCheckCompleted sees
// the new value. Passing false clears the flag and raises nothing.
void ZubGMAppsFlyerController::SetIsDeeplinkCheckCompleted(bool completed) {
    _isDeeplinkCheckCompleted = completed;
    // The event tells whether there was a status, not whether a campaign brought the install:
    // "Organic" raises true although IsDeeplinkSession is false, and an empty status raises false
    // although IsDeeplinkSession is true.
    if (completed)
        DeeplinkCheckCompleted.Raise(!_afStatus.empty());
}

void ZubGMAppsFlyerController::OnConversionDataSuccess(const std::string& conversionData) {
    Log.Debug("didReceiveConversionData", conversionData);
    const std::string deviceId = Service<Attribution>().DeviceId();
    Log.Debug("AppsFlyerId: " + deviceId);
    std::optional<Json> data = Json::Parse(conversionData);
    if (!data || !data->IsObject()) {
        // Data that cannot be read is no attribution: nothing is kept, and the check stays incomplete.
        OnConversionDataFail("conversion data is not a JSON object");
        return;
    }
    // Read before the loop below, which erases this key with the others. A value that is not a
    // boolean counts as false, and then nothing is stored.
    const bool isFirstLaunch = (*data)["is_first_launch"].AsBool().value_or(false);
    for (const std::string& key : ExcludedFields())
        data->Erase(key);
    // An id already in the data wins; the device's id only fills the gap. This comes before
    // ToText, so that the stored text carries an id.
    if (!data->Has("appsFlyerId"))
        data->Set("appsFlyerId", deviceId);
    if (isFirstLaunch) {
        Log.Debug("First Launch, writing conversion data");
        Orvanta::OrvPlayerData::SetConversionData(data->ToText());
    }
    // The status key is not among the excluded ones, so it survives the erasing. Without a status
    // the empty text still completes the check.
    SetAttribution((*data)["af_status"].AsString().value_or(""));
}

// Only logs: _afStatus and the completed flag stay as they were, and DeeplinkCheckCompleted is not
// raised, so a listener hears nothing of a failure.
void ZubGMAppsFlyerController::OnConversionDataFail(const std::string& error) {
    Log.Debug("didReceiveConversionDataWithError", error);
}

void ZubGMAppsFlyerController::OnAppOpenAttribution(const std::string& attributionData) {
    Log.Debug("onAppOpenAttribution", attributionData);
}

void ZubGMAppsFlyerController::OnAppOpenAttributionFailure(const std::string& error) {
    Log.Debug("onAppOpenAttributionFailure", error);
}

// The status is stored first because IsDeeplinkSession and SetIsDeeplinkCheckCompleted both read
// it. The check completes whether or not the backend still needs its update, and does not wait for
// that update.
void ZubGMAppsFlyerController::SetAttribution(const std::string& afStatus) {
    _afStatus = afStatus;
    Log.Info(IsDeeplinkSession() ? "Valid Deeplink is FOUND!" : "Valid deeplink could NOT be found!");
    if (Orvanta::OrvPlayerData::IsAttributionUpdated())
        Log.Debug("Attribution is ALREADY updated!");
    else
        OrvGm::DoAfterInitialized(std::function<void()>([] { OrvGm::Reporting().UpdatePlayerAttribution(); }));
    SetIsDeeplinkCheckCompleted(true);
}

void ZubGMAppsFlyerController::OnPurchaseItemStarted(const Orvanta::IapProduct& /*product*/) {
    Report("af_initiated_checkout");
}

void ZubGMAppsFlyerController::OnPurchaseItemSuccessful(const IapController::LocalProduct& product,
                                                        bool userInitiated) {
    // A success the player did not start sends no event and so adds no revenue to the attribution
    // figures.
    if (!userInitiated)
        return;
    const StoreProductMetadata& metadata = product.Metadata;
    // A localized price of 10 is reported as about 7, in the product's own currency; no conversion
    // takes place.
    const float revenue = static_cast<float>(metadata.LocalizedPrice) * RevenueShare;
    Report("af_purchase", Json::Object({{"af_content_id", product.Product.Id},
                                        {"af_revenue", Text::FromFloat(revenue)},
                                        {"af_currency", metadata.IsoCurrencyCode},
                                        {"Product Title", metadata.LocalizedTitle},
                                        {"af_description", metadata.LocalizedDescription},
                                        {"af_receipt_id", product.TransactionId},
                                        {"Source", Orvanta::OrvPlayerData::GetNonEmptyRefSource()}}));
}

// The status change that follows brings only the status, so the prompt's details are kept here for
// it. Until a prompt has been initiated in this run they are false, false and 0.
void ZubGMAppsFlyerController::OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count) {
    _isAuthorizationInitiatedAtStart = atStart;
    _isInitialAuthorization = isInitial;
    _authorizationCount = count;
    ReportAuthorizationEvent("Initiated");
}

void ZubGMAppsFlyerController::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    Log.Debug("Report Authorization status: ", ToString(status));
    ReportAuthorizationEvent(std::string(ToString(status)));
}

// The decision is copied now, while the prompt's fields are read when the deferred work runs. The
// Ref is tested at that point too, because the controller may be gone by then.
void ZubGMAppsFlyerController::ReportAuthorizationEvent(const std::string& decision) {
    const Ref<ZubGMAppsFlyerController> self = this;
    OrvGm::DoAfterInitialized(std::function<void()>([self, decision] {
        if (!self)
            return;
        ZubGMAppsFlyerController& controller = *self;
        const std::string abTestId = std::to_string(Orvanta::OrvPlayerData::AbTestId());
        const std::string abTestGroup = std::to_string(Orvanta::OrvPlayerData::AbTestGroup());
        const std::string atStart = Text::FromBool(controller._isAuthorizationInitiatedAtStart);
        const std::string isInitial = Text::FromBool(controller._isInitialAuthorization);
        const std::string count = std::to_string(controller._authorizationCount);
        controller.Log.Debug(fmt::format("ATTNativeOverlay event Reported!\nAbTestId: {}\nAbTestGroup: {}\nResult: "
                                         "{}\nAtStart: {}\nIsInitial: {}\nCount: {}",
                                         abTestId, abTestGroup, decision, atStart, isInitial, count));
        controller.Report("ATTNativeOverlay", Json::Object({{"AbTestId", abTestId},
                                                            {"AbTestGroup", abTestGroup},
                                                            {"Result", decision},
                                                            {"AtStart", atStart},
                                                            {"IsInitial", isInitial},
                                                            {"Count", count}}));
    }));
}

} // namespace Game
