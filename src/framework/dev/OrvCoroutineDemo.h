#pragma once

#include "engine/scene/Component.h"

namespace Orvanta {

/// A sample for developers: over twenty seconds it shows each way of using `CoroutineController` in the log.
class OrvCoroutineDemo : public Engine::Component {
public:
    void OnStart() override;
};

} // namespace Orvanta
