#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class AnchoredRect;
class Button;
} // namespace Engine

namespace Game {

class ButtonElement;

/// A menu of buttons that slides out from under one. It shuts when one of them is clicked or a popup opens.
class DropdownMenuElement : public Engine::Component {
public:
    Engine::Ref<ButtonElement> DropdownButton;
    Engine::Ref<Engine::AnchoredRect> ButtonsContainer;
    std::vector<Engine::Ref<Engine::Button>> Buttons;
    Engine::Vec2 ChangeAmount; ///< From shut to open, in layout units.
    float OpenDuration = 0.25f;
    Engine::Ease OpenEase = Engine::Ease::OutBack;
    float CloseDuration = 0.2f;
    Engine::Ease CloseEase = Engine::Ease::InBack;

    bool Animating() const { return _slide.IsActive(); }

    void OnClick();
    void AnimateSettings(bool open);
    void ActivateButtons(bool value);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void FinishSlide();

    Engine::Tween _slide;
    Engine::Vec2 _initialPosition;
    bool _dropdownOpened = false;
};

} // namespace Game
