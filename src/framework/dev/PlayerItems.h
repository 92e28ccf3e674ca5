#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// A marker for developers; it does nothing.
class PlayerItems : public Engine::Component {};

} // namespace Game
