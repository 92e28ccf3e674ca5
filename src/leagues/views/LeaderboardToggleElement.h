#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Toggle;
} // namespace Engine

namespace Game {

/// The look of a league tab: bright and larger while it is the one chosen.
class LeaderboardToggleElement : public Engine::Component {
public:
    static inline Engine::StaticEvent<LeaderboardToggleElement&, bool> Clicked;

    Engine::Ref<Engine::SceneObject> ActiveBackground;
    Engine::Ref<Engine::Label> ActiveText;
    Engine::Ref<Engine::Toggle> Toggle;
    int ActiveFontSize = 40;
    int PassiveFontSize = 35;

    void ToggleClicked(bool on);

    void OnCreate() override;

private:
    Engine::Color _textColor = Engine::Colors::White;
};

} // namespace Game
