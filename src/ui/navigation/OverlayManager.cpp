/*
 * Keeps at most one overlay on screen and switches the background along with it. Opening by record
 * first finishes the overlay that is there, then makes the new view active, sets the background
 * and starts the entrance. Closing runs the other way: the view plays its exit, and ContentClosed
 * clears the background once that is over.
 */
#include "ui/navigation/OverlayManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/OrvLog.h"

#include <fmt/core.h>

namespace Orvanta {
using namespace Engine;

namespace {
const OrvLog Logger{"OverlayManager", DebugLevels::Info};
}

void OverlayManager::OnCreate() {
    _initialBackgroundColor = BackgroundImage->Tint();
}

Ref<OverlayView> OverlayManager::Open(const std::string& contentType) {
    if (ActiveView()) {
        Logger.Error(fmt::format("Can NOT open {0} overlay because {1} is ALREADY active!", contentType,
                                 ActiveParams()->ContentType));
        return nullptr;
    }
    return Open(OverlayParams(contentType));
}

Ref<OverlayView> OverlayManager::Open(SharedOverlayParams parameters) {
    if (parameters) {
        Logger.Debug("Opening Overlay: " + parameters->ContentType);
        if (!CheckDefinition(parameters->ContentType))
            return nullptr;
        // More than once when a listener answers the close by opening yet another.
        while (const Ref<OverlayView> replaced = ActiveOverlayView()) {
            // The number is taken before Close, since listeners may open the same view again while
            // it runs. FinishClosing then cuts short only the exit that was started here, not the
            // entrance of a newer opening.
            const int opening = replaced->OpeningNumber();
            Close();
            if (replaced->OpeningNumber() == opening)
                replaced->FinishClosing();
        }
    }
    const Ref<OverlayView> overlay = Initialize(parameters.Pointer()).As<OverlayView>();
    if (!overlay)
        return nullptr;
    // Has to follow Initialize, because UpdateBackground hides the background while no view is
    // active.
    UpdateBackground(parameters->ShowBackgroundImage);
    overlay->OpenOverlay(parameters);
    return overlay;
}

void OverlayManager::Close() {
    ContentManagerBase::Close();
    if (!HasOpenView())
        return;
    Logger.Debug("Closing Overlay: " + ActiveParams()->ContentType);
    ActiveOverlayView()->CloseOverlay();
}

void OverlayManager::CloseButtonClicked() {
    if (const Ref<OverlayView> overlay = ActiveOverlayView())
        overlay->CloseButtonClicked();
    else
        Logger.Error("ActiveOverlayView is NULL!");
}

void OverlayManager::ContentClosed(bool isSuccess) {
    if (ActiveView()) {
        // Noted while ActiveView still names the overlay that closes.
        PreviousOverlayView = ActiveOverlayView();
        Logger.Debug("Overlay Closed: " + ActiveParams()->ContentType);
    }
    ContentManagerBase::ContentClosed(isSuccess);
    UpdateBackground(true);
}

void OverlayManager::UpdateBackground(bool show) {
    SceneObject& background = BackgroundImage->Owner();
    if (!ActiveView()) {
        BackgroundImage->SetTint(_initialBackgroundColor);
        background.SetActive(false);
    } else if (!background.ActiveSelf()) {
        // Full transparency instead of an inactive object, so that the background goes on catching
        // touches. The original tint returns when the background is next hidden, which leaves it
        // ready for an overlay that dims.
        if (!show)
            BackgroundImage->SetTint(_initialBackgroundColor.WithAlpha(0));
        background.SetActive(true);
    }
}

} // namespace Orvanta
