#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Game {

/// A place in the scene for a developer's simulation switches. No run-time code reads it.
class SimulationConfig : public Engine::Component {
public:
    enum class PlatformType { Editor, iOS, Android };

    static constexpr std::array PlatformTypes = {PlatformType::Editor, PlatformType::iOS, PlatformType::Android};

    bool SimulateFirstSession = false;
    bool SimulateDeeplink = false;
    PlatformType SimulatePlatform = PlatformType::Editor;
};

} // namespace Game
