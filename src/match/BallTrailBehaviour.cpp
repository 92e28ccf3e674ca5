/*
 * Runs one of two trails behind the ball; the flag set by UseGpuTrail tells Toggle which.
 */
#include "match/BallTrailBehaviour.h"

#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game {
using namespace Engine;

void BallTrailBehaviour::Initialize() {
    // With its z axis pointing down, the ribbon lies flat.
    DefaultTrail->Facing = TrailRenderer::Alignment::LocalZ;
    Owner().SetParent(nullptr, Keep::World);
    Owner().SetRotation(Math::AngleAxis(90, Math::Right));
    UseGpuTrail(false);
}

void BallTrailBehaviour::Toggle(bool on) {
    if (_useGpuTrail)
        GpuTrail->SetEnabled(on);
    else
        DefaultTrail->SetEnabled(on);
}

void BallTrailBehaviour::UseGpuTrail(bool enable) {
    // Without a GPU trail, the request falls back to the default one.
    _useGpuTrail = enable && GpuTrail;
    if (GpuTrail)
        GpuTrail->SetEnabled(enable);
    DefaultTrail->SetEnabled(!_useGpuTrail);
    // Drops the ribbon drawn so far, so that it does not linger beside the other trail.
    if (_useGpuTrail)
        DefaultTrail->Clear();
}

} // namespace Game
