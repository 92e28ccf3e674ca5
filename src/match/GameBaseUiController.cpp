#include "match/GameBaseUiController.h"

namespace Orvanta {

namespace {

/// A view that the scene has not assigned stays undefined, so that opening it is reported rather than followed.
void Define(ContentManagerBase& manager, const std::string& contentType, const ContentDefinition& view,
            const std::string& variation) {
    if (view.Class() != typeid(void))
        manager.AddDefinition(contentType, view, variation);
}

} // namespace

void GameBaseUiController::OnCreate() {
    PopupManager& popups = *Nav::Popup();
    Define(popups, "GeneralInfoPopup", GeneralInformationPopup, Variation);
    Define(popups, "UpdateRequiredPopup", UpdateRequiredPopup, Variation);

    OverlayManager& overlays = *Nav::Overlay();
    Define(overlays, "LoadingOverlay", LoadingOverlay, Variation);
    Define(overlays, "NoInternetOverlay", NoInternetOverlay, Variation);
    Define(overlays, "PurchaseSuccessOverlay", PurchaseSuccessOverlay, Variation);
    Define(overlays, "PurchaseFailedOverlay", PurchaseFailedOverlay, Variation);
}

} // namespace Orvanta
