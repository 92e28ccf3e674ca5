/*
 * Opens with the two teams and keeps the coin and time displays hidden until the lineup animation
 * reports that its countdown has finished. Close drops that subscription.
 */
#include "coinrush/ui/CoinRushPanel.h"

#include "coinrush/ui/CoinRushPanelParams.h"
#include "coinrush/ui/CoinRushVsElement.h"
#include "engine/scene/SceneObject.h"
#include "services/ads/AdController.h"

namespace Game::CoinRush {
using namespace Engine;
using namespace Orvanta;

void CoinRushPanel::Open(const PanelParams& parameters) {
    if (const Ref<AdController> ads = AdController::Instance())
        ads->ToggleBannerVisibility(false);
    PanelView::Open(parameters);
    // Hidden at each opening, because an earlier match leaves both containers visible.
    EarnedCoinContainer->SetActive(false);
    CountdownContainer->SetActive(false);
    const auto& teams = parameters.As<CoinRushPanelParams>();
    VsElement->Owner().SetActive(true);
    VsElement->SetTeamInfos(teams.PlayerTeamData, teams.RushedTeamData);
    MatchLineupAnimationBehaviour::CountdownFinished.Subscribe(this, &CoinRushPanel::OnCountdownFinished);
}

void CoinRushPanel::OnCountdownFinished() {
    EarnedCoinContainer->SetActive(true);
    CountdownContainer->SetActive(true);
}

void CoinRushPanel::Close() {
    PanelView::Close();
    // The event is static: if the panel closes before the countdown ends, a handler left behind
    // would still show the containers.
    MatchLineupAnimationBehaviour::CountdownFinished.Unsubscribe(this, &CoinRushPanel::OnCountdownFinished);
    OnClosed();
}

} // namespace Game::CoinRush
