#pragma once

#include "ui/navigation/Nav.h"

namespace Orvanta {

/// Registers the framework's general popups and overlays, whose views the scene assigns, with the navigation.
class GameBaseUiController : public Engine::Component {
public:
    std::string Variation = ContentManagerBase::DefaultVariation;
    ContentDefinition GeneralInformationPopup; ///< "GeneralInfoPopup".
    ContentDefinition UpdateRequiredPopup;
    ContentDefinition LoadingOverlay;
    ContentDefinition NoInternetOverlay;
    ContentDefinition PurchaseSuccessOverlay;
    ContentDefinition PurchaseFailedOverlay;

protected:
    void OnCreate() override;
};

} // namespace Orvanta
