#pragma once

#include "engine/ui/Sprites.h"
#include "ui/settings/SelfDisablerButtonElement.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Game {

/// When an icon takes its new sprite's own size.
enum class LayoutElementResizeType { DoNothing, SetToNativeSize, KeepGreaterWidth, KeepGreaterHeight };

/// What the sound and the vibration button share: an icon for on and one for off.
class SwitchButtonElement : public SelfDisablerButtonElement {
public:
    Engine::Ref<Engine::Image> Icon;
    Engine::SpritePtr OnSprite;
    Engine::SpritePtr OffSprite;
    LayoutElementResizeType ResizeType = LayoutElementResizeType::DoNothing;

protected:
    void ShowState(bool on);

    /// Shows the state and resizes the icon.
    void SwapTo(bool on);
};

} // namespace Game
