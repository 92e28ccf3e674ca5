/*
 * Runs three tutorials that point a hand at an upgrade button and end when it is clicked.
 * InitiateTutorial waits for a screen without popups and overlays, or for the upgrade panel, and
 * then Begin subscribes to the click, lifts the target and reports Started. Complete hides the
 * hand and unsubscribes before it reports Completed, since that call can start the next tutorial
 * at once. The two tutorials that search a list for their target give up through AbandonTutorial
 * when they don't find it.
 */
#include "progression/tutorials/UpgradeTutorials.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/CoroutineController.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/elements/upgrades/NewUpgradeMenuItemElement.h"
#include "screens/elements/upgrades/UpgradeItemListElement.h"
#include "screens/elements/upgrades/UpgradeMenuItemElement.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

constexpr const char* UpgradePanelType = "UpgradePanel";
constexpr float FingertipDepth = 0.12f;     ///< How far into the target the fingertip reaches, of its height.
constexpr float RemoveAfterSeconds = 10.0f; ///< Real seconds after the three-row tutorial is done.

bool ShowsOnScreen(const Ref<ButtonElement>& button) {
    return button && button->Owner().ActiveInHierarchy();
}

} // namespace

// Shared

void UpgradeTutorialBase::Show(bool show) {
    Owner().SetActive(show);
    if (HandAnimator)
        HandAnimator->SetActive(show);
}

void UpgradeTutorialBase::PointAt(SceneObject& target) {
    _pointedAt = &target;
    // Places the hand now, instead of leaving it at its former position until the next late
    // update.
    OnLateUpdate();
}

// The fingertip rests on the target's upper edge, so that the hand reaching down to it leaves its label readable.
void UpgradeTutorialBase::OnLateUpdate() {
    if (!HandAnimator || !_pointedAt)
        return;
    Vec3 tip = _pointedAt->Position();
    // Only a target with an AnchoredRect has an edge to aim at; for others the hand goes to their
    // position.
    if (const auto* area = _pointedAt->Get<AnchoredRect>()) {
        const Rect box = area->WorldRect();
        tip.x = box.Center().x;
        // With the top edge at 300 and a height of 100, the tip lands at 300 - 100 * 0.12 = 288.
        tip.y = box.Max.y - box.Height() * FingertipDepth;
    }
    HandAnimator->SetPosition(tip);
}

void UpgradeTutorialBase::StartWhenFree(std::function<void()> start) {
    if (!IsBlocked()) {
        start();
        return;
    }
    // A subscriber for this wait alone, apart from the tutorial's own subscriptions; begin drops
    // it before it starts the tutorial.
    _waiting = std::make_unique<Object>();
    const Object* waiting = _waiting.get();
    const auto begin = [this, start = std::move(start)] {
        _waiting.reset();
        start();
    };
    // An overlay is waited for only when no popup view is active and none is queued.
    if (Nav::Popup()->ActiveView() || !Nav::Popup()->IsQueueStackEmpty())
        Nav::Popup()->AllPopupsClosed.SubscribeOnce(waiting, begin);
    else
        Nav::Overlay()->Closed.SubscribeOnce(waiting, [begin](const std::string&) { begin(); });
}

// The classic menu's button

void ClickUpgradesButtonTutorial::InitiateTutorial() {
    StartWhenFree(WhileAlive(this, [this] { Begin(); }));
}

void ClickUpgradesButtonTutorial::Begin() {
    Show(true);
    // The buttons of both layouts are armed, and a click on either completes the tutorial; the
    // hand goes to the one that is active in the hierarchy.
    for (const Ref<ButtonElement>& button : {TargetButtonLayoutZero, TargetButtonLayoutOne}) {
        if (!button)
            continue;
        button->Clicked.Subscribe(this, &ClickUpgradesButtonTutorial::Complete);
        Highlight(button->Owner(), true);
        if (ShowsOnScreen(button))
            PointAt(button->Owner());
    }
    Started();
}

void ClickUpgradesButtonTutorial::Complete() {
    Show(false);
    for (const Ref<ButtonElement>& button : {TargetButtonLayoutZero, TargetButtonLayoutOne}) {
        if (!button)
            continue;
        button->Clicked.Unsubscribe(this, &ClickUpgradesButtonTutorial::Complete);
        // The button comes down only after a fixed update, and is tested again because it may be
        // gone by then.
        CoroutineController::DoAfterFixedUpdate([button] {
            if (button)
                Highlight(button->Owner(), false);
        });
    }
    Completed();
}

// The upgrade panel's free level

void BuyShootingUpgradeTutorial::InitiateTutorial() {
    // A panel that is already open raised its event before this could subscribe, so that case
    // begins directly.
    if (Nav::Panel()->CompareActiveContentType(UpgradePanelType)) {
        Begin();
        return;
    }
    Nav::Panel()->Opened.Subscribe(this, &BuyShootingUpgradeTutorial::OnPanelOpened);
}

void BuyShootingUpgradeTutorial::OnPanelOpened(const std::string& contentType) {
    if (contentType != UpgradePanelType)
        return;
    // Unsubscribing here lets Begin run once, and not at each later opening of the panel.
    Nav::Panel()->Opened.Unsubscribe(this, &BuyShootingUpgradeTutorial::OnPanelOpened);
    Begin();
}

void BuyShootingUpgradeTutorial::Begin() {
    Show(true);
    std::vector<UpgradeData> rows = UpgradeController::Enumerate(UpgradeController::GetPlayerUpgrades());
    // With the default index of 1 the second row becomes free. An index outside the list changes
    // nothing here, and the lookup below then abandons the tutorial.
    if (TargetUpgradeIndex >= 0 && TargetUpgradeIndex < static_cast<int>(rows.size())) {
        UpgradeData& free = rows[static_cast<size_t>(TargetUpgradeIndex)];
        // Rebuilt from the fields named here, so whatever else the row held goes back to its
        // default. The price of 0 is set only in this local list.
        free = {.UpgradeId = free.UpgradeId,
                .Level = free.Level,
                .MaxLevel = free.MaxLevel,
                .Price = 0,
                .UpgradeMethod = free.UpgradeMethod};
    }
    UpgradeItemsContainer->Initialize(rows);
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        const auto& shown = UpgradeItemsContainer->Rows();
        // A negative index turns into a huge size_t, so it fails the range test just like one that
        // is too large.
        const auto index = static_cast<size_t>(TargetUpgradeIndex);
        const auto* row = index < shown.size() ? dynamic_cast<UpgradeMenuItemElement*>(shown[index].Get()) : nullptr;
        if (!row || !row->BuyButton) {
            Log::Error("Target Upgrade Button Not Found");
            Show(false);
            TutorialController::AbandonTutorial();
            return;
        }
        _target = row->BuyButton;
        // The whole row is lifted, while the click and the hand belong to its button; Complete
        // therefore climbs from the button to the row to lower it.
        Highlight(row->Owner(), true);
        _target->Clicked.Subscribe(this, &BuyShootingUpgradeTutorial::Complete);
        PointAt(_target->Owner());
        Started();
    }));
}

void BuyShootingUpgradeTutorial::Complete() {
    Show(false);
    if (!_target)
        return;
    _target->Clicked.Unsubscribe(this, &BuyShootingUpgradeTutorial::Complete);
    SceneObject* row = _target->Owner().GetInParents<UpgradeMenuItemElement>()
                           ? &_target->Owner().GetInParents<UpgradeMenuItemElement>()->Owner()
                           : nullptr;
    const Ref<SceneObject> lifted = row;
    CoroutineController::DoAfterFixedUpdate([lifted] {
        if (lifted)
            Highlight(*lifted, false);
    });
    Completed();
}

// The three-row menu's card

void NewUpgradeSystemTutorial::InitiateTutorial() {
    StartWhenFree(WhileAlive(this, [this] { Begin(); }));
}

void NewUpgradeSystemTutorial::Begin() {
    Ref<NewUpgradeMenuItemElement> target;
    if (UpgradeItemList) {
        for (const Ref<UpgradeItemElement>& row : UpgradeItemList->Rows()) {
            auto* card = dynamic_cast<NewUpgradeMenuItemElement*>(row.Get());
            // The first card of the wanted type decides: if it is maxed, the search stops without
            // a target and the tutorial is abandoned.
            if (card && card->UpgradeType() == TargetUpgradeType) {
                if (!card->Maxed())
                    target = card;
                break;
            }
        }
    }
    if (!target) {
        // Nothing to point at: it runs again at the next start, and meanwhile nothing waits for it.
        Log::Error("Target Upgrade Button Not Found");
        TutorialController::AbandonTutorial();
        return;
    }
    _targetButtonElement = target->UpgradeButtonElement;
    Show(true);
    _targetButtonElement->Clicked.Subscribe(this, &NewUpgradeSystemTutorial::Complete);
    Highlight(_targetButtonElement->Owner(), true);
    PointAt(_targetButtonElement->Owner());
    Started();
}

void NewUpgradeSystemTutorial::Complete() {
    _targetButtonElement->Clicked.Unsubscribe(this, &NewUpgradeSystemTutorial::Complete);
    const Ref<SceneObject> lifted = &_targetButtonElement->Owner();
    CoroutineController::DoAfterFixedUpdate([lifted] {
        if (lifted)
            Highlight(*lifted, false);
    });
    Show(false);
    Completed();
    // It runs once in a profile's life, so it does not stay in the scene once it has faded from view.
    const Ref<SceneObject> self = &Owner();
    CoroutineController::DoAfterGivenTime(RemoveAfterSeconds, [self] {
        if (self)
            self->Destroy();
    });
}

} // namespace Game
