#pragma once

#include "framework/OrvObjectPoolManager.h"

namespace Game {

/// Returns its object to the pool when the object is switched off.
class AutoRecycler : public Engine::Component {
public:
    void OnDisable() override { Orvanta::OrvObjectPoolManager::Recycle(Owner()); }
};

} // namespace Game
