/*
 * Hands an item to a popup, by default queued as "RewardAdPopup"; the other arguments go on to
 * PopupParams.
 */
#pragma once

#include "ui/navigation/PopupParams.h"

#include <memory>

namespace Game {

// The declaration is enough, since a shared_ptr can hold an incomplete type.
class Lootable;

/// An item that the unlock progress has filled, offered for a video.
struct RewardAdPopupParams : Orvanta::PopupParams {
    RewardAdPopupParams(std::shared_ptr<Lootable> itemData, std::string contentType = "RewardAdPopup",
                        Orvanta::NavigationType navigationType = Orvanta::NavigationType::Queue,
                        Animation customOpeningAnimation = {}, bool forceShow = false, bool showBackgroundImage = true)
        : PopupParams(std::move(contentType), navigationType, std::move(customOpeningAnimation), forceShow,
                      showBackgroundImage),
          ItemData(std::move(itemData)) {}

    // Shared, so the item lives at least as long as these parameters.
    std::shared_ptr<Lootable> ItemData;
};

} // namespace Game
