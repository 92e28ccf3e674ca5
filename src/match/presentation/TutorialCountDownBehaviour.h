#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Game {

/// Makes the label of its object blink a few times whenever it is enabled.
class TutorialCountDownBehaviour : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Color _initialColor;
    Engine::Tween _countDownTween;
};

} // namespace Game
