#pragma once

#include "engine/core/Math.h"

namespace Playtest {

/// A thumb on the screen, used as the game's joystick. It feeds pointer events and nothing else.
class Thumb {
public:
    Thumb() = default;
    Thumb(const Thumb&) = delete;
    Thumb& operator=(const Thumb&) = delete;
    ~Thumb() { Lift(); }

    /// Once a frame: touches down if need be, else drags so that the character runs that way on the pitch.
    void Steer(Engine::Vec3 direction);
    void Lift();

private:
    bool _down = false;
    bool _trembled = false;
};

} // namespace Playtest
