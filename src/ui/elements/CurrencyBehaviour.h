#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprites.h"
#include "ui/elements/OrvNumber.h"

namespace Engine {
class Image;
class SizeFitter;
} // namespace Engine

namespace Game {

/// Shows the player's coins and counts along when they change.
class CurrencyBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Label> CurrencyText;
    Engine::Ref<Engine::Image> CurrencyImage;
    Engine::Ref<Engine::SizeFitter> Fitter;  ///< The label's, if it has one.
    bool UpdateOnEnable = false;             ///< Announces a change that it missed while disabled.
    bool UpdateSortingWhenAnimating = false; ///< Rises above the other views while it counts.

    CurrencyBehaviour();

    /// Shows the amount at once.
    void SetCurrency(float coins);

    /// Counts on from the last amount.
    virtual void UpdateCurrency(float to);
    virtual void UpdateCurrency(float from, float to);
    virtual void OnCurrencyChanged();

    void SetCurrencySprite(Engine::SpritePtr sprite);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Orvanta::OrvNumber _number;
    float _lastDisplayed = 0.0f;

private:
    void Lift();
    void OnLiftedCountFinished();
};

} // namespace Game
