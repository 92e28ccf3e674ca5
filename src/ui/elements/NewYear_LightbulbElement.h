#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Game {

/// A bulb that blinks for as long as it exists.
// NOLINTNEXTLINE(readability-identifier-naming): the element's established name, prefix and all
class NewYear_LightbulbElement : public Engine::Component {
public:
    float InitialDelay = 0.0f; ///< Seconds.
    Engine::Ref<Engine::Image> LitBulbImage;
    float Interval = 3.0f; ///< Seconds on, and as many off.

protected:
    void OnStart() override;

private:
    Engine::Routine LightbulbRoutine();
};

} // namespace Game
