#pragma once

#include "engine/tween/Tween.h"
#include "ui/navigation/PopupParams.h"

namespace Game {

/// The entrance of the popups that hand out a reward: the record's own animation, or else a pop that settles a little
/// short of full size. `done` runs at its end.
inline Engine::Tween PlayRewardEntrance(Engine::SceneObject& popup, const Orvanta::PopupParams& parameters,
                                        std::function<void()> done) {
    if (parameters.CustomOpeningAnimation) {
        parameters.CustomOpeningAnimation(popup, std::move(done));
        return {};
    }
    popup.SetLocalScale(Engine::Vec3(0.3f));
    return Engine::Tween::Scale(popup, Engine::Vec3(0.95f), 0.3f)
        .WithEase(Engine::Ease::OutBack)
        .OnComplete(std::move(done));
}

} // namespace Game
