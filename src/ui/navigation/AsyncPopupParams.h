/*
 * Adds a time limit and a loading overlay to a popup's record. An empty overlay type becomes
 * "LoadingOverlay"; the conversion from a plain record relies on this, as it asks for the overlay
 * but passes no type.
 */
#pragma once

#include "ui/navigation/PopupParams.h"

namespace Orvanta {

struct AsyncPopupParams : PopupParams {
    // Makes the popup wait for its content without a limit. A wait of 0 is a real limit, which
    // runs out almost at once.
    static constexpr int NoTimeOut = -1;

    AsyncPopupParams(std::string contentType, int waitTimeInSeconds, bool showLoadingOverlay,
                     const std::string& loadingOverlayContentType,
                     Orvanta::NavigationType navigationType = Orvanta::NavigationType::Queue,
                     Animation customOpeningAnimation = {}, bool forceShow = false)
        : PopupParams(std::move(contentType), navigationType, std::move(customOpeningAnimation), forceShow),
          WaitTimeInSeconds(waitTimeInSeconds), ShowLoadingOverlay(showLoadingOverlay),
          LoadingOverlayContentType(loadingOverlayContentType.empty() ? "LoadingOverlay" : loadingOverlayContentType) {}

    /// The source's callbacks and background flag are not carried over.
    AsyncPopupParams(const PopupParams& source, int waitTimeInSeconds)
        : AsyncPopupParams(source.ContentType, waitTimeInSeconds, true, "", source.NavigationType,
                           source.CustomOpeningAnimation, source.ForceShow) {}

    int WaitTimeInSeconds;
    bool ShowLoadingOverlay;
    std::string LoadingOverlayContentType;
};

} // namespace Orvanta
