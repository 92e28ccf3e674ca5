/*
 * Fills a popup with one reward, keeps it current while the popup is open, and claims the reward
 * when the popup closes. Filling takes the pending state of the reward, subscribes to its growth
 * and switches on the rows of its amounts. A change raised for the same id switches those rows off
 * and fills the popup again.
 */
#include "backend/rewards/OrvRewardPopupBase.h"

#include "backend/rewards/OrvRewardsController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/elements/ButtonElement.h"

namespace Orvanta {
using namespace Engine;

void OrvRewardElement::Initialize(const std::string& rewardAmountText) {
    AmountText->SetText(rewardAmountText);
}

void OrvRewardPopupBase::InitializePopup(const OrvRewardPopupParams& parameters) {
    _activeViews.clear();
    // The pending copy may have grown since the parameters were made; a reward that is not pending
    // is shown as the parameters carry it.
    const RewardData* stored = OrvRewardsController::FindPending(parameters.Reward().GetId());
    _currentReward = stored ? *stored : parameters.Reward();
    // A change runs this method again, so the earlier subscription goes first and one remains.
    OrvRewardsController::PendingRewardChanged.Unsubscribe(this, &OrvRewardPopupBase::OnPendingRewardChanged);
    OrvRewardsController::PendingRewardChanged.Subscribe(this, &OrvRewardPopupBase::OnPendingRewardChanged);
    TitleText->SetText(GetTitleText(parameters));
    MessageText->SetText(GetMessageText(parameters));
    if (!_currentReward->CustomReward)
        return;
    for (const auto& [kind, amount] : _currentReward->CustomReward->Enumerate()) {
        // An amount whose kind has no row is left out of the view.
        if (const Ref<OrvRewardElement>* row = Elements.TryGetValue(kind))
            InitializeRewardView(amount, **row);
    }
}

void OrvRewardPopupBase::InitializeRewardView(int reward, OrvRewardElement& element) {
    element.Initialize(GetRewardFormatted(reward));
    element.Owner().SetActive(true);
    _activeViews.push_back(&element.Owner());
}

void OrvRewardPopupBase::DisposeRewardViews() {
    for (const Ref<SceneObject>& view : _activeViews) {
        if (view)
            view->SetActive(false);
    }
}

void OrvRewardPopupBase::OnOpened() {
    PopupView::OnOpened();
    ClaimButton->SetInteractable(true);
}

void OrvRewardPopupBase::OnPendingRewardChanged(const std::string& rewardId) {
    // The event is raised for whichever reward has grown, so other ids are ignored here.
    if (!IsOpen() || !_currentReward || _currentReward->GetId() != rewardId || !Parameters())
        return;
    DisposeRewardViews();
    InitializePopup(Parameters()->As<OrvRewardPopupParams>());
}

void OrvRewardPopupBase::Close() {
    PopupView::Close();
    OrvRewardsController::PendingRewardChanged.Unsubscribe(this, &OrvRewardPopupBase::OnPendingRewardChanged);
    ClaimButton->SetInteractable(false);
    // Emptying the current reward first means that a second call of this method claims nothing.
    if (const std::optional<RewardData> reward = std::exchange(_currentReward, std::nullopt))
        OrvRewardsController::ClaimReward(reward->GetId());
    DisposeRewardViews();
}

void OrvRewardPopupBase::ClosePopupNow() {
    Close();
    PopupView::ClosePopupNow();
}

std::string OrvRewardPopupBase::GetTitleText(const OrvRewardPopupParams& /*parameters*/) {
    return "Congratulations";
}

std::string OrvRewardPopupBase::GetMessageText(const OrvRewardPopupParams& /*parameters*/) {
    return "You earned the following...";
}

std::string OrvRewardPopupBase::GetRewardFormatted(int reward) {
    return std::to_string(reward);
}

void OrvRewardPopup::Open(const PopupParams& popupParams) {
    PopupView::Open(popupParams);
    InitializePopup(popupParams.As<OrvRewardPopupParams>());
}

} // namespace Orvanta
