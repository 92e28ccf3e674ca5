#pragma once

#include "ui/elements/ButtonElement.h"

namespace Game {

/// What ends a block of the screen; several can be combined with `|`.
enum class ScreenBlockType {
    None = 0,
    UntilPopupOpen = 2,
    UntilPanelOpen = 4,
    UntilAdStart = 8,
    UntilOverlayOpen = 16
};

constexpr ScreenBlockType operator|(ScreenBlockType a, ScreenBlockType b) {
    return static_cast<ScreenBlockType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Announces, at each click of its button, that the screen could be blocked.
class ScreenBlockerBehaviour : public Engine::Component {
public:
    static inline Engine::StaticEvent<ScreenBlockType> BlockScreen;

    ScreenBlockType BlockType = ScreenBlockType::None;
    Engine::Ref<ButtonElement> Button;

    void OnClick() { BlockScreen.Raise(BlockType); }

protected:
    void OnCreate() override { Button->Clicked.Subscribe(this, &ScreenBlockerBehaviour::OnClick); }
};

} // namespace Game
