/*
 * Opens, closes and replaces the full-screen panel. ChangePanel is the usual way from one to the
 * next: it tells the old panel what follows, holds popups back, and opens the new one through
 * CloseAndDo after the exit. The view lets popups through again when its entrance is finished. The
 * other overloads only build or adjust a record and pass it on.
 */
#include "ui/navigation/PanelManager.h"

#include "framework/OrvLog.h"
#include "ui/navigation/Nav.h"

namespace Orvanta {
using namespace Engine;

namespace {
const OrvLog Logger{"PanelManager", DebugLevels::Info};
}

Ref<PanelView> PanelManager::Open(SharedPanelParams parameters) {
    if (parameters) {
        if (ActiveView() && parameters->TransitionType == PanelTransitionType::None) {
            Logger.Error(ActiveParams()->ContentType + " is ALREADY opened. Close it or use ChangePanel");
            return nullptr;
        }
        Logger.Debug("Opening Panel: " + parameters->ContentType);
        // The view finds the cover for its fades in its record, so it must be there before
        // OpenPanel.
        parameters->TransitionImage = FadeInOutBackgroundImage;
    }
    const Ref<PanelView> panel = Initialize(parameters.Pointer()).As<PanelView>();
    if (panel)
        panel->OpenPanel(parameters);
    return panel;
}

Ref<PanelView> PanelManager::Open(SharedPanelParams parameters, PanelTransitionType transitionType) {
    // Written into the shared record, so every copy the caller still holds sees the new transition
    // too.
    parameters->TransitionType = transitionType;
    return Open(parameters);
}

Ref<PanelView> PanelManager::Open(const std::string& contentType, NavigationType navigationType,
                                  PanelTransitionType transitionType) {
    return Open(PanelParams(contentType, navigationType, transitionType));
}

void PanelManager::ChangePanel(SharedPanelParams parameters) {
    // An undefined type is refused up front: afterwards there would be no panel, and popups would be held for ever.
    if (!parameters || CompareActiveContentType(parameters->ContentType) || !CheckDefinition(parameters->ContentType))
        return;
    // Must be set before the close starts, as ClosePanel picks the exit by it: a panel that slid
    // in fades out instead of sliding away when a Crossfade panel follows.
    if (const Ref<PanelView> panel = ActivePanelView())
        panel->NextTransitionType = parameters->TransitionType;
    // Stays off through the exit and the physics step in between, until the new panel's
    // FinishOpening.
    Nav::Popup()->ShouldOpenPopup = false;
    Logger.Debug("Changing Panel To: " + parameters->ContentType);
    CloseAndDo([this, parameters] { Open(parameters); });
}

void PanelManager::ChangePanel(SharedPanelParams parameters, PanelTransitionType transitionType) {
    parameters->TransitionType = transitionType;
    ChangePanel(parameters);
}

void PanelManager::ChangePanel(const std::string& contentType, NavigationType navigationType,
                               PanelTransitionType transitionType) {
    ChangePanel(PanelParams(contentType, navigationType, transitionType));
}

void PanelManager::Close() {
    ContentManagerBase::Close();
    if (!HasOpenView())
        return;
    Logger.Debug("Closing Panel: " + ActiveParams()->ContentType);
    ActivePanelView()->ClosePanel();
}

void PanelManager::ContentClosed(bool isSuccess) {
    if (ActiveView()) {
        // Has to come before the base call, while the closing panel is still the active one.
        PreviousPanelView = ActivePanelView();
        Logger.Debug("Panel Closed: " + ActiveParams()->ContentType);
    }
    ContentManagerBase::ContentClosed(isSuccess);
}

} // namespace Orvanta
