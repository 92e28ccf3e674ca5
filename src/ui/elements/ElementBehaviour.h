#pragma once

#include "engine/scene/Component.h"
#include "ui/elements/Locker.h"

namespace Engine {
class AnchoredRect;
} // namespace Engine

namespace Game {

class ActivationAnimationBehaviour;

/// An element that is shown and enabled only while nobody holds a key against it. An empty key is the default one.
class ElementBehaviour : public Engine::Component {
public:
    Engine::Event<bool> ActivationStatusChanged; ///< After the animation, if there is one.
    Engine::Event<bool> EnableStatusChanged;

    Engine::Ref<Engine::SceneObject> Container;                   ///< What is shown and hidden.
    Engine::Ref<ActivationAnimationBehaviour> ActivationAnimator; ///< Optional; else the object's own, if it has one.
    bool AnimateActivation = false;                               ///< Overwritten by every `SetActive`.

    /// Switching on gives back only that key. With no key held it is applied again, and the animation replays.
    void SetActive(bool active, const std::string& key, bool animate);
    void SetEnable(bool enable, const std::string& key = {});

    /// Shows the element, without animation.
    void ClearActiveLocks();
    void ClearEnableLocks();

    bool IsActive() const;
    bool IsEnabled() const { return Enabled(); }
    Engine::Ref<Engine::AnchoredRect> ContainerRect() const;

protected:
    void OnCreate() override { EnsureInitialized(); }

    /// The switches work before the element is created, so set-up comes with whichever is first.
    void EnsureInitialized();
    virtual void Initialize();
    virtual void InternalEnable(bool enable);
    virtual void InternalActive(bool active);
    virtual void OnActivationAnimationEnd(bool active);

    bool WillAnimate() const { return ActivationAnimator && AnimateActivation; }

    /// False, with nothing done, when switching on finds no key held: the caller then applies the switch itself.
    static bool TurnKey(Locker& locker, bool on, const std::string& key);

private:
    Locker _lockerEnable;
    Locker _lockerActive;
    bool _initialized = false;
};

} // namespace Game
