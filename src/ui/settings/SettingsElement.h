#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprites.h"

#include <string>
#include <vector>

namespace Engine {
class AnchoredRect;
class Button;
class Image;
} // namespace Engine

namespace Game {

/// The menu's drawer of settings. It binds its buttons' clicks itself.
class SettingsElement : public Engine::Component {
public:
    /// A button or a bracket that slides out with the drawer.
    struct SlidingItem {
        Engine::Ref<Engine::SceneObject> Object;
        float OnPosX = 0.0f; ///< Its local x when the drawer is open.
    };

    Engine::Ref<Engine::AnchoredRect> Drawer;
    float ClosedWidth = 0.0f;
    float OpenedWidth = 0.0f;
    std::vector<SlidingItem> Items;
    float OffPosX = 0.0f; ///< The local x of every item when the drawer is shut.

    Engine::Ref<Engine::Button> SettingsButton, VibrationButton, RestoreButton, LanguageButton;
    Engine::Ref<Engine::Button> SoundButton; ///< Optional; worked by a `SoundEnablerButton`, and kept usable here.
    Engine::Ref<Engine::Image> VibrationImage;
    Engine::SpritePtr VibrationOnSprite, VibrationOffSprite;

    bool Opened() const { return _opened; }

    void OnSettingsButtonClicked();
    void OnVibrationButtonClicked();
    void OnRestoreButtonClicked();
    void OnLanguageButtonClicked();

protected:
    void OnStart() override;
    void OnDisable() override { Shut(); }

private:
    void Shut();
    void SetButtonsInteractable(bool interactable);
    void ShowVibration();

    bool _opened = false;
};

} // namespace Game
