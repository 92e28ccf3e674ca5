/*
 * Trades a watched rewarded video for an upgrade level. `Open` hands the upgrade to its element
 * and waits for the video; a watched one switches the button off and confirms the upgrade, and the
 * end of the element's progress animation starts a short delay before the popup closes itself. One
 * subscription is handed on to the next along this path, and `Close` drops whichever is left.
 */
#include "screens/popups/RewardedUpgradePopup.h"

#include "framework/CoroutineController.h"
#include "screens/elements/upgrades/RewardedUpgradeElement.h"
#include "screens/params/RewardedUpgradePopupParams.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

constexpr float CloseDelay = 0.3f; ///< Real seconds after the bar has filled.
constexpr const char* OfferKey = "RewardedUpgradeOffer";

} // namespace

void RewardedUpgradePopup::Open(const PopupParams& parameters) {
    PopupView::Open(parameters);
    RewardedButtonBehaviour->VideoFinished.Subscribe(this, &RewardedUpgradePopup::OnRewardedVideoFinished);
    UpgradeElement->SetData(parameters.As<RewardedUpgradePopupParams>().UpgradeData);
    RewardedButton->SetActive(true, OfferKey, true);
}

void RewardedUpgradePopup::OnRewardedVideoFinished(RewardedVideoResult result) {
    // An unwatched video changes nothing: the button stays active and a later video can still
    // succeed.
    if (result != RewardedVideoResult::Watched)
        return;
    RewardedButtonBehaviour->VideoFinished.Unsubscribe(this, &RewardedUpgradePopup::OnRewardedVideoFinished);
    // Subscribed before `OnUpgradeConfirmed` runs, so a completion raised during that call is not
    // missed.
    UpgradeElement->ProgressAnimationCompleted.Subscribe(this, &RewardedUpgradePopup::OnProgressAnimationCompleted);
    RewardedButton->SetActive(false, OfferKey, true);
    IsSuccess = true;
    UpgradeElement->OnUpgradeConfirmed();
}

// Closes this opening only: neither a popup that has taken its place meanwhile, nor the next offer shown in it.
void RewardedUpgradePopup::OnProgressAnimationCompleted() {
    UpgradeElement->ProgressAnimationCompleted.Unsubscribe(this, &RewardedUpgradePopup::OnProgressAnimationCompleted);
    // The number is captured now and compared after the delay: if 3 was captured and opening 4 is
    // showing by then, nothing is closed.
    CoroutineController::DoAfterGivenTime(CloseDelay, WhileAlive(this, [this, opening = OpeningNumber()] {
                                              if (IsOpen() && OpeningNumber() == opening)
                                                  Nav::Popup()->Close(Type);
                                          }));
}

void RewardedUpgradePopup::Close() {
    PopupView::Close();
    RewardedButtonBehaviour->VideoFinished.Unsubscribe(this, &RewardedUpgradePopup::OnRewardedVideoFinished);
    UpgradeElement->ProgressAnimationCompleted.Unsubscribe(this, &RewardedUpgradePopup::OnProgressAnimationCompleted);
}

} // namespace Game
