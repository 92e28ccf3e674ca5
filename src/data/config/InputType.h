#pragma once

namespace Game {

/// How a drag of the finger becomes a direction on the pitch.
enum class InputType { LocalJoystick, ScreenSpace };

} // namespace Game
