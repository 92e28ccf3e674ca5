/*
 * Decides whether the upgrade button carries its notification: it does while some upgrade can be
 * bought, the button is enabled and no tutorial runs. Changes of the coins, the button's state and
 * the tutorials all lead to ApplyCheck, which works the condition out afresh and keeps no state of
 * its own between calls.
 */
#include "screens/elements/upgrades/UpgradeNotificationElement.h"

#include "data/PlayerData.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/upgrades/UpgradeController.h"
#include "ui/elements/ButtonElement.h"

namespace Game {

using namespace Engine;

namespace {

constexpr const char* ConditionKey = "UpgradeCondition";

} // namespace

void UpgradeNotificationElement::OnEnable() {
    NotificationElement::OnEnable();
    Button->EnableStatusChanged.Subscribe(this, &UpgradeNotificationElement::OnButtonEnableChanged);
    PlayerData::Stats()["CurrencyAmount"].Changed.Subscribe(this, &UpgradeNotificationElement::ApplyCheck);
    TutorialController::WaitingForStart.Subscribe(this, &UpgradeNotificationElement::OnTutorialNotice);
    TutorialController::StepCompleted.Subscribe(this, &UpgradeNotificationElement::OnTutorialNotice);
    // The events tell only of later changes, so the state at this moment is checked once by hand.
    ApplyCheck();
}

void UpgradeNotificationElement::OnDisable() {
    // The button may be gone by now, while the other sources are static and need no test.
    if (Button)
        Button->EnableStatusChanged.Unsubscribe(this, &UpgradeNotificationElement::OnButtonEnableChanged);
    PlayerData::Stats()["CurrencyAmount"].Changed.Unsubscribe(this, &UpgradeNotificationElement::ApplyCheck);
    TutorialController::WaitingForStart.Unsubscribe(this, &UpgradeNotificationElement::OnTutorialNotice);
    TutorialController::StepCompleted.Unsubscribe(this, &UpgradeNotificationElement::OnTutorialNotice);
}

void UpgradeNotificationElement::ApplyCheck() {
    SetActive(CheckCondition(), ConditionKey);
}

// Only the tutorials of the classic menu concern this button.
void UpgradeNotificationElement::OnTutorialNotice(TutorialElement& tutorial) {
    if (tutorial.Info.Type == 0)
        ApplyCheck();
}

bool UpgradeNotificationElement::CheckCondition() {
    // These two rule the notification out whatever the coins, so the upgrades are not gone
    // through.
    if (TutorialController::TutorialInProgress() || !Button->IsEnabled())
        return false;
    const float coins = PlayerData::Instance().CurrencyAmount();
    for (const UpgradeData& row : UpgradeController::Enumerate(UpgradeController::GetPlayerUpgrades())) {
        // One affordable row is enough. A price of 100 with exactly 100 coins counts, while a row
        // at level 5 of 5 does not, however low its price.
        if (row.Level < row.MaxLevel && row.Price <= coins)
            return true;
    }
    return false;
}

} // namespace Game
