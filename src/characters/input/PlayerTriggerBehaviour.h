#pragma once

#include "framework/TriggerBehaviour.h"

namespace Game {

/// The trigger relay of a character.
class PlayerTriggerBehaviour final : public TriggerBehaviour {};

} // namespace Game
