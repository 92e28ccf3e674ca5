#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>

namespace Orvanta {

/// The game settings that the backend sends with its handshake; also the configuration's defaults for them.
struct OrvGmGameSettings {
    std::optional<std::string> FacebookId;
    std::optional<std::string> AdjustFirstOpenEvent;
    std::optional<std::string> AdjustPaymentInitEvent;
    std::optional<std::string> AdjustGiftEvent;
    float MinClientVersion = 0.0f;
    std::optional<std::string> AppStoreId;
    bool TrackProgress = false;
    bool PushEnabled = false;
    bool LiveTuneEnabled = false;
    bool SubscriptionEnabled = false;
    bool CrossPromotionEnabled = false;
    bool LeaderboardEnabled = false;

    /// What is left out reads as none, 0 or false.
    static OrvGmGameSettings FromJson(const Engine::Json& json);

    /// Takes the other's texts where it has them, its minimum version unless that is 0, and all its flags.
    void CopyFrom(const OrvGmGameSettings& other);
};

} // namespace Orvanta
