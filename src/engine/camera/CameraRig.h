#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

/// Moves the `Camera` on its object as the live virtual camera says, and blends when another one becomes live.
class CameraRig : public Component {
public:
    /// Of the enabled virtual cameras, the one that was enabled last; null when there is none.
    static VirtualCamera* Live();

    bool IsBlending() const { return _blendProgress < 1.0f; }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Runs the rigs once a frame, after everything that they might follow has moved.
    struct Schedule;

    void Advance();

    Ref<VirtualCamera> _shown;
    std::optional<CameraShot> _shot; ///< What the camera shows now.
    CameraShot _blendStart;
    float _blendProgress = 1.0f;
};

} // namespace Engine
