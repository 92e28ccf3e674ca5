#pragma once

#include "ui/navigation/ContentParams.h"

namespace Engine {
class SceneObject;
}

namespace Orvanta {

struct PopupParams : ContentParams {
    /// Plays an entrance on the popup and calls `done` at its end.
    using Animation = std::function<void(Engine::SceneObject& popup, std::function<void()> done)>;

    explicit PopupParams(std::string contentType,
                         Orvanta::NavigationType navigationType = Orvanta::NavigationType::Queue,
                         Animation customOpeningAnimation = {}, bool forceShow = false, bool showBackgroundImage = true)
        : ContentParams(std::move(contentType)), NavigationType(navigationType),
          CustomOpeningAnimation(std::move(customOpeningAnimation)), ForceShow(forceShow),
          ShowBackgroundImage(showBackgroundImage) {}

    /// Two records of one content type are the same popup, whatever their data.
    bool operator==(const PopupParams& other) const { return ContentType == other.ContentType; }

    Orvanta::NavigationType NavigationType;
    Animation CustomOpeningAnimation; ///< Empty for the usual scale-in.
    bool ForceShow;                   ///< Opens even over a panel that does not allow it.
    bool ShowBackgroundImage;         ///< Dims the screen behind.
    int SortingOrder = 0;             ///< The manager fills it in.
    /// Asked when its turn in the wait list comes, if given: a popup whose news no longer holds is dropped then.
    std::function<bool()> IsStillWanted;
};

using SharedPopupParams = SharedParams<PopupParams>;

} // namespace Orvanta
