#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Game {

/// Pops its object in, a moment after each enabling.
class ResultElement : public Engine::Component {
public:
    void OnEnable() override {
        constexpr float Delay = 0.3f;
        constexpr float PopSeconds = 0.3f;
        Owner().SetLocalScale(Engine::Vec3(0));
        Engine::Tween::Delay(this, Delay, [this] {
            Engine::Tween::Scale(Owner(), Engine::Vec3(1), PopSeconds);
        }).InRealTime();
    }
};

} // namespace Game
