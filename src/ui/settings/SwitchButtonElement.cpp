/*
 * Shows the sprite for on or off and decides whether the icon's size follows it.
 */
#include "ui/settings/SwitchButtonElement.h"

#include "engine/ui/Image.h"

namespace Game {
using namespace Engine;

void SwitchButtonElement::ShowState(bool on) {
    Icon->SetPicture(on ? OnSprite : OffSprite);
}

void SwitchButtonElement::SwapTo(bool on) {
    // Must be read before the sprite changes. With KeepGreaterWidth, going from 40 to 56 wide
    // resizes the icon, and going back does not.
    const Vec2 previous = Icon->NativeSize();
    ShowState(on);
    const Vec2 current = Icon->NativeSize();
    if (ResizeType == LayoutElementResizeType::SetToNativeSize ||
        (ResizeType == LayoutElementResizeType::KeepGreaterWidth && previous.x < current.x) ||
        (ResizeType == LayoutElementResizeType::KeepGreaterHeight && previous.y < current.y))
        Icon->SetNativeSize();
}

} // namespace Game
