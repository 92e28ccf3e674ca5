/*
 * Reports what games share: purchases, ads, live tuning and the first session. `Initialize`
 * subscribes the handlers and then reports the first session, and `Destroy` removes them;
 * `_isInitialized` keeps the two paired. Nearly everything passes through `Report`, which feeds
 * the social service and the attribution service. A completed purchase instead goes straight to
 * the social SDK's own purchase call.
 */
#include "services/analytics/OrvAnalyticsController.h"

#include "backend/OrvGm.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Text.h"
#include "engine/device/SocialSdk.h"
#include "services/ads/OrvAd.h"
#include "services/analytics/FacebookController.h"
#include "services/attribution/ZubGMAppsFlyerController.h"

#include <cmath>
#include <fmt/core.h>

namespace Orvanta {

using namespace Engine;

namespace {

/// A parameter of this key stays with the social service.
constexpr std::string_view SocialOnlyKey = "Payment Initialized";

// The underlying value is the index, so the names must stay in the enumeration's order and cover
// all of it. They also form event names, as in "RewardedVideoWatched", so changing one here
// changes what is reported.
std::string_view ToString(AdFormat format) {
    constexpr std::string_view names[] = {"None", "Banner", "Interstitial", "RewardedVideo", "Native"};
    return names[static_cast<int>(format)];
}

// As above, the order must match the enumeration; the same holds for the two tables below.
std::string_view ToString(AdUserResult result) {
    constexpr std::string_view names[] = {"Watched", "Aborted", "NotAvailable", "Error"};
    return names[static_cast<int>(result)];
}

std::string_view ToString(ProductType type) {
    constexpr std::string_view names[] = {"Consumable", "NonConsumable", "Subscription"};
    return names[static_cast<int>(type)];
}

std::string_view ToString(OrvGmLiveTune::LiveTuneSource source) {
    constexpr std::string_view names[] = {"None", "Remote", "Runtime"};
    return names[static_cast<int>(source)];
}

} // namespace

void OrvAnalyticsController::Initialize() {
    // The exchange tests and sets the flag in one step, so a second call neither subscribes twice
    // nor reports the first session again.
    if (std::exchange(_isInitialized, true))
        return;
    IapController::PurchaseItemStarted.Subscribe(this, &OrvAnalyticsController::OnPurchaseItemStarted);
    IapController::PurchaseItemSuccessful.Subscribe(this, &OrvAnalyticsController::OnPurchaseItemSuccessful);
    OrvAd::AdFinished.Subscribe(this, &OrvAnalyticsController::OnAdFinished);
    OrvAd::AdRequestResult.Subscribe(this, &OrvAnalyticsController::OnAdRequestResult);
    OrvAd::RewardedVideoFinished.Subscribe(this, &OrvAnalyticsController::OnRewardedVideoFinished);
    OrvAd::AdStarted.Subscribe(this, &OrvAnalyticsController::OnAdStarted);
    OrvAd::InterstitialStartAttempted.Subscribe(this, &OrvAnalyticsController::OnInterstitialStartAttempted);
    OrvGm::LiveTune().TuningCompleted.Subscribe(this, &OrvAnalyticsController::OnTuningCompleted);
    ReportFirstSession();
}

void OrvAnalyticsController::Destroy() {
    if (!std::exchange(_isInitialized, false))
        return;
    IapController::PurchaseItemStarted.Unsubscribe(this, &OrvAnalyticsController::OnPurchaseItemStarted);
    IapController::PurchaseItemSuccessful.Unsubscribe(this, &OrvAnalyticsController::OnPurchaseItemSuccessful);
    OrvAd::AdFinished.Unsubscribe(this, &OrvAnalyticsController::OnAdFinished);
    OrvAd::AdRequestResult.Unsubscribe(this, &OrvAnalyticsController::OnAdRequestResult);
    OrvAd::RewardedVideoFinished.Unsubscribe(this, &OrvAnalyticsController::OnRewardedVideoFinished);
    OrvAd::AdStarted.Unsubscribe(this, &OrvAnalyticsController::OnAdStarted);
    OrvAd::InterstitialStartAttempted.Unsubscribe(this, &OrvAnalyticsController::OnInterstitialStartAttempted);
    OrvGm::LiveTune().TuningCompleted.Unsubscribe(this, &OrvAnalyticsController::OnTuningCompleted);
}

// The social service gets typed values and may hold the event until its activation; the
// attribution service gets every value as text, straight away, and is skipped when it has no
// instance. The 1.0 is the value to sum, so the sum over an event equals its count.
void OrvAnalyticsController::Report(const std::string& eventName, const AnalyticsParameters& parameters) {
    FacebookController::Report(eventName, 1.0f, parameters);
    Json copy = Json::Object();
    for (const auto& [key, value] : parameters) {
        if (key != SocialOnlyKey)
            copy.Set(key, ToText(value));
    }
    if (const Ref<Game::ZubGMAppsFlyerController> attribution = Game::ZubGMAppsFlyerController::Instance())
        attribution->Report(eventName, copy);
}

// Reports up to two events. The first goes out at once; the second waits for the handshake and is
// sent when its parameters name an A/B test.
void OrvAnalyticsController::ReportFirstSession() {
    if (!OrvPlayerData::IsFirstSession())
        return;
    Report("FirstSession", {{"Source", OrvPlayerData::GetNonEmptyRefSource()}});
    const Ref<Object> self = this;
    OrvGm::DoAfterInitialized(OrvGm::HandshakeAction([self](const Json& parameters, const OrvGmGameSettings&) {
        if (!self || !parameters.Has("abTestId"))
            return;
        // Tests may be identified by a text or by a number: a string is taken as it is, null
        // becomes empty, and anything else becomes its JSON text, so 12 gives "12".
        const auto text = [&parameters](std::string_view key) {
            const Json value = parameters[key];
            return value.IsString() ? value.AsString().value_or("") : value.IsNull() ? "" : value.ToText();
        };
        const std::string id = text("abTestId");
        const std::string group = text("abTestGroup");
        static_cast<OrvAnalyticsController&>(*self).Log.Debug(
            fmt::format("Reporting AbTestFirstSession: Id: {}, Group: {}", id, group));
        Report("AbTestFirstSession", {{"Id", id}, {"Group", group}});
    }));
}

// Names the range that holds `val`, with ranges starting at 1. For 12 with a size of 5, 12 / 5 is
// 2.4, rounded up to 3, so the top is 15 and the bottom 15 - 4 = 11. An exact multiple closes its
// range: 10 belongs to 6 to 10. With a maximum of 50, 51 gives ">50".
std::string OrvAnalyticsController::Categorize(int val, int maxValue, int categorySize) {
    if (val > maxValue)
        return ">" + std::to_string(maxValue);
    // The division must be done in floats; whole numbers would drop the remainder before `ceil`
    // could round it up.
    const auto size = static_cast<float>(categorySize);
    const float top = std::ceil(static_cast<float>(val) / size) * size;
    const float bottom = top - (size - 1.0f);
    return Text::FromFloat(bottom) + "-" + Text::FromFloat(top);
}

void OrvAnalyticsController::OnPurchaseItemStarted(const IapProduct& product) {
    Report("Payment Initialized", {{"Type", EnumMember{std::string(ToString(product.Type))}},
                                   {"Source", OrvPlayerData::GetNonEmptyRefSource()}});
}

void OrvAnalyticsController::OnPurchaseItemSuccessful(const IapController::LocalProduct& product, bool userInitiated) {
    // Restored and late purchases were counted when they were made.
    if (!userInitiated)
        return;
    const StoreProductMetadata& metadata = product.Metadata;
    const AnalyticsParameters parameters = {{"Content ID", product.Product.Id},
                                            {"Product Title", metadata.LocalizedTitle},
                                            {"Description", metadata.LocalizedDescription},
                                            {"Transaction Identifier", product.TransactionId},
                                            {"Source", OrvPlayerData::GetNonEmptyRefSource()}};
    // Price and currency are passed apart from the parameters. This bypasses `Report`, so the
    // purchase does not wait for the activation and is not sent to the attribution service from
    // here.
    Service<SocialSdk>().LogPurchase(metadata.LocalizedPrice, metadata.IsoCurrencyCode, ToJson(parameters));
}

// Banners are left out because `OnAdRequestResult` counts them. An interstitial watched to its end
// gives "InterstitialWatched".
void OrvAnalyticsController::OnAdFinished(AdFormat format, const std::string& /*key*/, AdUserResult result) {
    if (format != AdFormat::Banner && result == AdUserResult::Watched)
        Report(std::string(ToString(format)) + "Watched");
}

// A banner counts as watched as soon as a request is filled; the other formats wait for their
// result in `OnAdFinished`.
void OrvAnalyticsController::OnAdRequestResult(AdFormat format, const std::string& /*key*/, AdNetworkResult result) {
    if (format == AdFormat::Banner && result == AdNetworkResult::Fill)
        Report("BannerWatched");
}

// Adds the reason for the video and its outcome, also when it was aborted or failed. Without a
// source there is no reason to report, so the event is dropped with a warning.
void OrvAnalyticsController::OnRewardedVideoFinished(const std::string& videoSource, AdUserResult result) {
    if (videoSource.empty()) {
        Log.Warning("Video source is EMPTY!");
        return;
    }
    Log.Debug("Video Source: " + videoSource);
    Report("RewardedVideoDetails", {{"Reason", videoSource}, {"Result", EnumMember{std::string(ToString(result))}}});
}

// Counts the start whatever the outcome, so shows can be compared with the watched events. Other
// formats are not reported here.
void OrvAnalyticsController::OnAdStarted(AdFormat format, const std::string& /*key*/) {
    if (format == AdFormat::Interstitial)
        Report("InterstitialShow");
    else if (format == AdFormat::RewardedVideo)
        Report("RewardedShow");
}

void OrvAnalyticsController::OnInterstitialStartAttempted() {
    Report("InterstitialAttempt");
}

// Sends the chosen quality and where it came from by name, such as "Remote"; the frame rate is not
// sent.
void OrvAnalyticsController::OnTuningCompleted(int qualitySetting, int /*fpsOnLastSnapshot*/,
                                               OrvGmLiveTune::LiveTuneSource source) {
    Report("LiveTuneComplete", {{"quality", qualitySetting}, {"source", EnumMember{std::string(ToString(source))}}});
}

} // namespace Orvanta
