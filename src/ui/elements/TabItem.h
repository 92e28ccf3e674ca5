#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprites.h"

namespace Engine {
class Image;
class Label;
class Toggle;
} // namespace Engine

namespace Orvanta {

/// The two looks of a tab. Its object also has a `Toggle` and, to change size, a `LayoutItem`.
class TabItem : public Engine::Component {
public:
    enum class TransitionOptions { ColorTint, SpriteSwap };

    struct Look {
        Engine::SpritePtr Background;
        Engine::Color BackgroundColor;
        Engine::SpritePtr Icon;
        Engine::Color IconColor;
        Engine::Vec2 MinSize;
        int FontSize = 0;
        Engine::Color FontColor;
    };

    Look Active;
    Look Passive;

    Engine::Ref<Engine::Image> BackgroundImage;
    Engine::Ref<Engine::Image> TabIconImage;
    Engine::Ref<Engine::Label> TabText;

    /// Which parts of a look are applied.
    bool HasTabBGImage = false;
    bool HasTabIconImage = false;
    bool HasTabText = false;
    bool HasChangeTabSize = false;
    TransitionOptions BackgroundOptions = TransitionOptions::ColorTint;
    TransitionOptions IconOptions = TransitionOptions::ColorTint;

    Engine::Toggle& Toggle() const;

    /// The active tab cannot be pressed again.
    void ChangeState(bool isActive);
};

} // namespace Orvanta
