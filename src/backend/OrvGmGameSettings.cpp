/*
 * Reads the backend's game settings from JSON and lays one set of them over another, so that a
 * text or minimum version which the incoming set lacks keeps its earlier value.
 */
#include "backend/OrvGmGameSettings.h"

#include <limits>

namespace Orvanta {

OrvGmGameSettings OrvGmGameSettings::FromJson(const Engine::Json& json) {
    const auto flag = [&json](std::string_view name) { return json[name].AsBool().value_or(false); };
    return {.FacebookId = json["facebookId"].AsString(),
            .AdjustFirstOpenEvent = json["adjustFirstOpenEvent"].AsString(),
            .AdjustPaymentInitEvent = json["adjustPaymentInitEvent"].AsString(),
            .AdjustGiftEvent = json["adjustGiftEvent"].AsString(),
            .MinClientVersion = json["minClientVersion"].AsFloat().value_or(0.0f),
            .AppStoreId = json["appStoreId"].AsString(),
            .TrackProgress = flag("trackProgress"),
            .PushEnabled = flag("pushEnabled"),
            .LiveTuneEnabled = flag("liveTuneEnabled"),
            .SubscriptionEnabled = flag("subscriptionEnabled"),
            .CrossPromotionEnabled = flag("crossPromotionEnabled"),
            .LeaderboardEnabled = flag("leaderboardEnabled")};
}

void OrvGmGameSettings::CopyFrom(const OrvGmGameSettings& other) {
    using Self = OrvGmGameSettings;
    const Self defaults = std::exchange(*this, other);
    // Only an absent text falls back to the earlier one; an empty text that was sent counts as a
    // value and stays.
    for (const auto text : {&Self::FacebookId, &Self::AdjustFirstOpenEvent, &Self::AdjustPaymentInitEvent,
                            &Self::AdjustGiftEvent, &Self::AppStoreId}) {
        if (!(this->*text))
            this->*text = defaults.*text;
    }
    // Zero counts as a version left out: with 1.5 here, 0 in `other` leaves 1.5, while 2.0 in
    // `other` gives 2.0. Flags have no such mark, so a false in `other` replaces a true here.
    if (std::abs(MinClientVersion) <= std::numeric_limits<float>::denorm_min())
        MinClientVersion = defaults.MinClientVersion;
}

} // namespace Orvanta
