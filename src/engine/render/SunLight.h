#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace Engine {

/// The scene's light, which shines along its object's forward axis; that must point downwards.
class SunLight : public Component {
public:
    bool CastsShadows = true; ///< Shadows fall on the plane y = 0 only.

    void OnEnable() override { LiveList<SunLight>::Add(*this); }
    void OnDisable() override { LiveList<SunLight>::Remove(*this); }
};

} // namespace Engine
