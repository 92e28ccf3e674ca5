/*
 * Fills the energy popup when it opens, refreshes its countdown on every update and turns the end
 * of a rewarded video into events. The video's result is raised first and remembered, and then the
 * navigation is asked to close the popup. `Close` drops the subscription that `Open` made and
 * passes the remembered result on.
 */
#include "progression/energy/EnergyPopup.h"

#include "data/PlayerData.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Label.h"
#include "progression/energy/EnergyController.h"
#include "progression/energy/EnergyPopupParams.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "ui/navigation/Nav.h"

#include <fmt/format.h>

namespace Game {

using namespace Engine;
using namespace Orvanta;

void EnergyPopup::Open(const PopupParams& parameters) {
    PopupView::Open(parameters);
    const auto& energy = parameters.As<EnergyPopupParams>();
    TitleText->SetTerm(PlayerData::Instance().Energy() <= 0 ? "Popups/NeedEnergy" : "Popups/NeedEnergyQuestion");
    RemainingTimeText->SetTerm("Popups/RemainingTime");
    GetEnergyText->SetTerm("Popups/GetEnergy");
    _rewardedEnergyAmounText->SetText(fmt::format("+{}", energy.RewardedEnergyAmount));
    RewardedEnergyButton->VideoFinished.Subscribe(this, &EnergyPopup::OnVideoFinished);
    IsSuccess = false;
    _rewardedWatched = false;
    // Fills the countdown at once, so that no old time shows until the next update.
    OnUpdate();
}

void EnergyPopup::OnUpdate() {
    const Ref<EnergyController> energy = EnergyController::TryInstance();
    // Without a controller, or with an overdue and so negative timer, the countdown reads
    // 00:00:00.
    const TimeSpan left = TimeSpan::FromSeconds(std::max(energy ? energy->RegenTimer() : 0.0, 0.0));
    // Days are folded into the hours: 90061 seconds read 25:01:01.
    RemainingNumericTimeText->SetText(
        fmt::format("{:02}:{:02}:{:02}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds()));
}

void EnergyPopup::OnVideoFinished(RewardedVideoResult result) {
    const bool watched = result == RewardedVideoResult::Watched;
    RewardedAdWatchedForEnergy.Raise(watched);
    _rewardedWatched = watched;
    if (IsOpen())
        Nav::Popup()->Close(ContentType);
}

void EnergyPopup::Close() {
    // Without this check, a call on a closed popup would raise the closing event again.
    if (!IsOpen())
        return;
    PopupView::Close();
    RewardedEnergyButton->VideoFinished.Unsubscribe(this, &EnergyPopup::OnVideoFinished);
    EnergyPopupClosed.Raise(_rewardedWatched);
}

} // namespace Game
