#pragma once

#include "ui/navigation/Nav.h"

namespace Orvanta {

/// Registers the framework's general popups and overlays, whose views the scene assigns, with the navigation.
class GameBaseUiController : public Engine::Component {
public:
    std::string Variation = ContentManagerBase::DefaultVariation;
    ContentDefinition GeneralInformationPopup;
    ContentDefinition UpdateRequiredPopup;
    ContentDefinition LoadingOverlay;
    ContentDefinition NoInternetOverlay;
    ContentDefinition PurchaseSuccessOverlay;
    ContentDefinition PurchaseFailedOverlay;

    void OnCreate() override {
        Nav::Popup()->AddDefinition("GeneralInfoPopup", GeneralInformationPopup, Variation);
        Nav::Popup()->AddDefinition("UpdateRequiredPopup", UpdateRequiredPopup, Variation);
        Nav::Overlay()->AddDefinition("LoadingOverlay", LoadingOverlay, Variation);
        Nav::Overlay()->AddDefinition("NoInternetOverlay", NoInternetOverlay, Variation);
        Nav::Overlay()->AddDefinition("PurchaseSuccessOverlay", PurchaseSuccessOverlay, Variation);
        Nav::Overlay()->AddDefinition("PurchaseFailedOverlay", PurchaseFailedOverlay, Variation);
    }
};

} // namespace Orvanta
