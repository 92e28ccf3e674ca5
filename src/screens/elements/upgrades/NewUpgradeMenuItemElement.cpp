/*
 * Runs an upgrade row whose way of paying can change while it shows. New data from a purchase, a
 * change of coins or a free offer goes through SetDataInternal, which stores it in Data and sets
 * the button to match. A press then acts on Data.UpgradePaymentType: coins and free rows upgrade
 * at once, a video row upgrades after the video has been watched. OnEnable and OnDisable pair the
 * subscriptions to the coins and to the video button.
 */
#include "screens/elements/upgrades/NewUpgradeMenuItemElement.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "ui/elements/ButtonElement.h"

#include <algorithm>

namespace Game {

using namespace Engine;
using Orvanta::RewardedVideoResult;

namespace {

// A key of its own keeps the wait for a video apart from MaxedLock, as SetDataInternal may set
// both in one call.
constexpr const char* WatchableLock = "RewardedWatchableState";

float Coins() {
    return PlayerData::Instance().CurrencyAmount();
}

} // namespace

void NewUpgradeMenuItemElement::ContainersWrapper::CloseAllContainers() {
    for (const Ref<SceneObject>& container :
         {PriceTextContainer, RewardedTextContainer, MaxTextContainer, FreeTextContainer})
        container->SetActive(false);
}

void NewUpgradeMenuItemElement::ContainersWrapper::SwitchContainer(UpgradePaymentType type) {
    // Everything closes first, so that just the container chosen below is left showing.
    CloseAllContainers();
    // The type's number is the index here, so this order must follow the values of
    // UpgradePaymentType. It differs from the order of the struct's fields.
    const std::array containers{PriceTextContainer, RewardedTextContainer, FreeTextContainer, MaxTextContainer};
    containers[static_cast<size_t>(type)]->SetActive(true);
}

void NewUpgradeMenuItemElement::OnEnable() {
    PlayerData::Stats()["CurrencyAmount"].Changed.Subscribe(this, &NewUpgradeMenuItemElement::OnCurrencyChanged);
    RewardedVideoButton->StateChanged.Subscribe(this, &NewUpgradeMenuItemElement::OnRewardedButtonStateChanged);
}

void NewUpgradeMenuItemElement::OnDisable() {
    PlayerData::Stats()["CurrencyAmount"].Changed.Unsubscribe(this, &NewUpgradeMenuItemElement::OnCurrencyChanged);
    // The video button may already be gone when the row is disabled.
    if (RewardedVideoButton)
        RewardedVideoButton->StateChanged.Unsubscribe(this, &NewUpgradeMenuItemElement::OnRewardedButtonStateChanged);
}

void NewUpgradeMenuItemElement::SetData(const UpgradeData& viewData) {
    SetDataInternal(viewData);
}

// Taken by value, because a row at its last level has its payment type overwritten before it is
// stored.
void NewUpgradeMenuItemElement::SetDataInternal(UpgradeData viewData) {
    ShowPrice(*PriceText, viewData.Price);
    _maxed = viewData.Level >= viewData.MaxLevel;
    if (_maxed) {
        viewData.UpgradePaymentType = UpgradePaymentType::Maxed;
        UpgradeButtonElement->SetEnable(false, MaxedLock);
    }
    // The base copies viewData into Data, so the change to Maxed has to come before this call and
    // the reads of Data after it.
    UpgradeItemElement::SetData(viewData);
    UpgradeButtonElement->Owner().SetName(Data.UpgradeId + "Upgrade"); // one name for each row
    Containers.SwitchContainer(Data.UpgradePaymentType);
    // Only a row that a video pays for waits for one.
    if (Data.UpgradePaymentType == UpgradePaymentType::Rewarded)
        UpgradeButtonElement->SetEnable(VideoReady(), WatchableLock);
    else
        UpgradeButtonElement->SetEnable(true, WatchableLock);
}

bool NewUpgradeMenuItemElement::VideoReady() const {
    return RewardedVideoButton->IsClickable();
}

int NewUpgradeMenuItemElement::NextLevel() const {
    // Level 2 of 5 gives 3, and level 5 of 5 stays at 5. The inner max keeps the bounds of clamp
    // in order when MaxLevel is 0.
    return std::clamp(Data.Level + 1, 1, std::max(Data.MaxLevel, 1));
}

std::string NewUpgradeMenuItemElement::GetLevelString() const {
    return Localization::Translate("Upgrades/LevelText") + std::to_string(NextLevel());
}

void NewUpgradeMenuItemElement::OnRewardedButtonStateChanged(bool enabled) {
    // Rows that are not paid by video ignore the state of the video button.
    if (Data.UpgradePaymentType == UpgradePaymentType::Rewarded)
        UpgradeButtonElement->SetEnable(enabled, WatchableLock);
}

void NewUpgradeMenuItemElement::OnButtonClicked() {
    switch (Data.UpgradePaymentType) {
    case UpgradePaymentType::Priced:
    case UpgradePaymentType::Free: TryUpgrade(); break;
    case UpgradePaymentType::Rewarded: TryUpgradeWithRewarded(); break;
    case UpgradePaymentType::Maxed: break;
    }
}

void NewUpgradeMenuItemElement::TryUpgradeWithRewarded() {
    if (!VideoReady())
        return;
    // Subscribed before the click, so that a result raised during the click is heard too.
    RewardedVideoButton->VideoFinished.Subscribe(this, &NewUpgradeMenuItemElement::OnRewardedAdFinished);
    RewardedVideoButton->OnClicked();
}

void NewUpgradeMenuItemElement::OnRewardedAdFinished(RewardedVideoResult result) {
    // The subscription lasts for one result, or a later video would upgrade this row again.
    RewardedVideoButton->VideoFinished.Unsubscribe(this, &NewUpgradeMenuItemElement::OnRewardedAdFinished);
    // Any other result leaves the row as it was.
    if (result == RewardedVideoResult::Watched)
        TryUpgrade();
}

void NewUpgradeMenuItemElement::TryUpgrade() {
    // The answer may come when the row is gone, so the callback holds a Ref and tests it. A
    // refused upgrade changes nothing.
    Data.UpgradeMethod(Data, [self = Ref(this)](const UpgradeData& after, bool upgraded) {
        if (self && upgraded)
            self->SetDataInternal(after);
    });
}

void NewUpgradeMenuItemElement::OnCurrencyChanged() {
    if (!Data.NewUpgradeRequestHandler || _maxed)
        return;
    const float price = Data.Price;
    const float coins = Coins();
    const UpgradePaymentType type = Data.UpgradePaymentType;
    // The handler is asked with true when the coins fall short and with false when they suffice. A
    // coin row at 100 with 80 coins asks with true; a video row at 100 with 150 coins asks with
    // false. A coin row that is still affordable keeps its data.
    if (type != UpgradePaymentType::Rewarded && price > coins)
        SetDataInternal(Data.NewUpgradeRequestHandler(true));
    else if (type == UpgradePaymentType::Priced)
        return;
    else if (price < coins)
        SetDataInternal(Data.NewUpgradeRequestHandler(false));
}

void NewUpgradeMenuItemElement::MakeCurrentUpgradeFree() {
    if (!Data.NewUpgradeRequestHandler)
        return;
    UpgradeData free = Data.NewUpgradeRequestHandler(true);
    // Set after the request, since the handler returns its own payment type. A row at its last
    // level still becomes Maxed in SetDataInternal.
    free.UpgradePaymentType = UpgradePaymentType::Free;
    SetData(free);
}

} // namespace Game
