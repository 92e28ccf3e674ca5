/*
 * Swaps a uniform's two effects according to the content type of the active panel. It listens to
 * the panel manager only while enabled, and applies the current view once on enabling.
 */
#include "screens/elements/UniformSpecialEffectBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PanelManager.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void UniformSpecialEffectBehaviour::OnEnable() {
    const Ref<PanelManager> panels = Nav::Panel();
    if (!panels)
        return;
    panels->ActiveViewChanged.Subscribe(this, &UniformSpecialEffectBehaviour::ManageEffectsByActiveView);
    // The event reports later changes only, so the panel already in front is handled here.
    if (const Ref<PanelView> active = panels->ActivePanelView())
        ManageEffectsByActiveView(active->ContentType);
}

void UniformSpecialEffectBehaviour::OnDisable() {
    if (const Ref<PanelManager> panels = Nav::Panel())
        panels->ActiveViewChanged.Unsubscribe(this, &UniformSpecialEffectBehaviour::ManageEffectsByActiveView);
}

void UniformSpecialEffectBehaviour::ManageEffectsByActiveView(const std::string& activeContentType) {
    // Either effect may be unset, in which case only the other is switched.
    const auto show = [](const Ref<SceneObject>& effect, bool shown) {
        if (effect)
            effect->SetActive(shown);
    };
    // Names must match exactly. Going from InGamePanel to MainMenuPanel turns the menu effect on
    // and the in-game one off.
    if (activeContentType == "MainMenuPanel" || activeContentType == "CustomizationPanel") {
        show(MenuEffect, true);
        show(InGameEffect, false);
    } else if (activeContentType == "InGamePanel" || activeContentType == "CoinRushPanel") {
        show(InGameEffect, true);
        show(MenuEffect, false);
    }
}

} // namespace Game
