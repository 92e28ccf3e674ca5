/*
 * Shows the upgrade list and keeps the ad banner hidden while the panel is open. Open fills the
 * list from its parameters and listens for popups closing; Close ends the listening and disposes
 * of the list through OnClosed.
 */
#include "screens/panels/UpgradePanel.h"

#include "match/GameController.h"
#include "screens/elements/upgrades/UpgradeItemListElement.h"
#include "screens/params/UpgradePanelParams.h"
#include "services/ads/GameAdController.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

// Does nothing when there is no ad controller.
void ShowBanner(bool show) {
    if (const Ref<GameAdController> ads = GameAdController::Instance())
        ads->ToggleBannerVisibility(show);
}

} // namespace

void UpgradePanel::Open(const PanelParams& parameters) {
    ShowBanner(false);
    Nav::Popup()->AllPopupsClosed.Subscribe(this, &UpgradePanel::OnAllPopupsClosed);
    // Parameters of another type skip the list's setup, and the panel still opens.
    if (const auto* upgrades = dynamic_cast<const UpgradePanelParams*>(&parameters))
        UpgradeItemList->Initialize(upgrades->UpgradeData);
    PanelView::Open(parameters);
}

// Hides the banner again once the last popup over the panel has gone, in case it came back
// meanwhile.
void UpgradePanel::OnAllPopupsClosed() {
    ShowBanner(false);
}

void UpgradePanel::Close() {
    Nav::Popup()->AllPopupsClosed.Unsubscribe(this, &UpgradePanel::OnAllPopupsClosed);
    PanelView::Close();
    OnClosed();
}

void UpgradePanel::OnClosed() {
    PanelView::OnClosed();
    UpgradeItemList->Dispose();
}

void UpgradePanel::OnHomeButtonClicked() {
    Nav::Panel()->ChangePanel(GameController::GetMainMenuPanelParams(0));
}

} // namespace Game
