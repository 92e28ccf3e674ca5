#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Label;
}

namespace Game {

/// A menu button that opens a special offer and counts down its time. It shows while the offer's pack can be bought,
/// offers are on and the player has reached their level.
class StarterPackButtonElement : public Engine::Component {
public:
    static inline Engine::StaticEvent<> Clicked;

    Engine::Ref<Engine::SceneObject> Container; ///< What is shown and hidden; else this object.
    Engine::Ref<Engine::Label> OfferRemainingTimeText;
    Engine::Ref<Engine::Label> BoldLargeText; ///< The offer's label in Arabic.
    Engine::Ref<Engine::Label> LargeText;     ///< In scripts that need more room.
    Engine::Ref<Engine::Label> NormalText;
    Engine::Ref<Engine::Label> OfferText; ///< The one of the three in use.

    /// For the button's click.
    void OnClick();

    void SetActivation();
    void PickOfferTextView();

    void OnLevelChanged();
    void OnUnlockedPacksChanged() { SetActivation(); }

    /// Whether it would show now.
    bool ShouldShow() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    virtual void RaiseClicked() { Clicked.Raise(); }
    /// The panel opened while the premium shop is open.
    virtual std::string VipPanel() const { return "PremiumShopStarterPackPanel"; }
    /// The id of the pack whose ownership hides the button; empty when the group has no such pack.
    virtual std::string PackId() const;
    virtual bool SeasonIsOn() const { return true; }

private:
    Engine::SceneObject& Shown() const;
};

/// The same for the Christmas pack.
class StarterPackSantaButtonElement : public StarterPackButtonElement {
public:
    static inline Engine::StaticEvent<> Clicked;

protected:
    void RaiseClicked() override { Clicked.Raise(); }
    std::string VipPanel() const override { return "PremiumShopSantaPackPanel"; }
    std::string PackId() const override;
    bool SeasonIsOn() const override;
};

/// The same for the Halloween pack.
class StarterPackHalloweenButtonElement : public StarterPackButtonElement {
public:
    static inline Engine::StaticEvent<> Clicked;

protected:
    void RaiseClicked() override { Clicked.Raise(); }
    std::string VipPanel() const override { return "PremiumShopHalloweenPackPanel"; }
    std::string PackId() const override;
    bool SeasonIsOn() const override;
};

} // namespace Game
