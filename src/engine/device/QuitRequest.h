#pragma once

#include "engine/core/Global.h"

namespace Engine {

/// How the game asks whoever runs its frames for a clean quit.
class QuitRequest {
public:
    static void Make() { Global<QuitRequest>()._made = true; }
    static bool IsMade() { return Global<QuitRequest>()._made; }

private:
    bool _made = false;
};

} // namespace Engine
