#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>

namespace Game {

/// Gives the coins that an opened notification carries.
class GamePushNotificationController {
public:
    static void Initialize();

    static void OnPushNotificationOpened(const Engine::Json& additionalData, const std::string& actionId);

    /// The coins of a notification's "soft": a positive whole number that fits 32 bits, as a number or as its
    /// decimal text. Anything else gives nothing, since the data comes from outside.
    static std::optional<int> SoftCoins(const Engine::Json& additionalData);
};

} // namespace Game
