/*
 * Shows, hides, enables and disables an element through two lockers. A setter turns a key in a
 * locker, whose status event calls the virtual InternalActive or InternalEnable; when switching on
 * finds no key held, the setter calls it directly. Showing and hiding then pass through the
 * animator, if wanted, and both ways meet in OnActivationAnimationEnd, which sets the container
 * and tells the listeners.
 */
#include "ui/elements/ElementBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "ui/elements/ActivationAnimationBehaviour.h"

namespace Game {
using namespace Engine;

void ElementBehaviour::EnsureInitialized() {
    // The flag is set before the call, so a switch used inside Initialize does not start it again.
    if (!std::exchange(_initialized, true))
        Initialize();
}

void ElementBehaviour::Initialize() {
    if (!ActivationAnimator)
        ActivationAnimator = Owner().Get<ActivationAnimationBehaviour>();
    _lockerActive.LockStatusChanged.Subscribe(this, [this](bool locked) { InternalActive(!locked); });
    _lockerEnable.LockStatusChanged.Subscribe(this, [this](bool locked) { InternalEnable(!locked); });
}

bool ElementBehaviour::TurnKey(Locker& locker, bool on, const std::string& key) {
    // With keys A and B held, switching on with A leaves B, and the element stays off. With none
    // held the locker would have no change to report.
    if (on && !locker.IsLocked())
        return false;
    locker.Lock(!on, key.empty() ? locker.LockKeyDefault() : key);
    return true;
}

void ElementBehaviour::SetActive(bool active, const std::string& key, bool animate) {
    EnsureInitialized();
    // Stored first, since turning the key can lead straight into InternalActive, which reads it.
    AnimateActivation = animate;
    if (!TurnKey(_lockerActive, active, key))
        InternalActive(true);
}

void ElementBehaviour::SetEnable(bool enable, const std::string& key) {
    EnsureInitialized();
    if (!TurnKey(_lockerEnable, enable, key))
        InternalEnable(true);
}

void ElementBehaviour::ClearActiveLocks() {
    EnsureInitialized();
    AnimateActivation = false;
    _lockerActive.Clear();
}

void ElementBehaviour::ClearEnableLocks() {
    EnsureInitialized();
    _lockerEnable.Clear();
}

bool ElementBehaviour::IsActive() const {
    return Container->ActiveSelf();
}

Ref<AnchoredRect> ElementBehaviour::ContainerRect() const {
    return Container->Get<AnchoredRect>();
}

void ElementBehaviour::InternalEnable(bool enable) {
    SetEnabled(enable);
    EnableStatusChanged.Raise(enable);
}

void ElementBehaviour::InternalActive(bool active) {
    if (WillAnimate()) {
        // A hidden container would not show the animation, so it goes on first; when hiding, it
        // stays on until the end.
        if (active)
            Container->SetActive(true);
        ActivationAnimator->Animate(active, WhileAlive(this, [this, active] { OnActivationAnimationEnd(active); }));
        return;
    }
    // A hide that is still running would undo this at its end, and one that has ended leaves the element small.
    if (ActivationAnimator)
        ActivationAnimator->Reset();
    OnActivationAnimationEnd(active);
}

void ElementBehaviour::OnActivationAnimationEnd(bool active) {
    Container->SetActive(active);
    ActivationStatusChanged.Raise(active);
}

} // namespace Game
