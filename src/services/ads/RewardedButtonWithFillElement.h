#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Image;
}

namespace Orvanta {
enum class RewardedVideoResult { Watched = 0, Aborted = 5, Failed = 10 };
}

namespace Game {

/// A button that pays for a watched video, and shows how long its offer still stands.
// TODO: derive from GameRewardedButtonElement, which brings the video, the locks and the countdown
class RewardedButtonWithFillElement : public Engine::Component {
public:
    static inline Engine::StaticEvent<> CountDownFinished;

    Engine::Event<Orvanta::RewardedVideoResult> VideoFinished;

    Engine::Ref<Engine::Image> CountDownFillImage;
    std::string RewardedVideoSource; ///< The reason that is reported with the video.
    bool CountdownEnabled = false;
    float DefaultValue = 0.0f; ///< The countdown's seconds.
};

} // namespace Game
