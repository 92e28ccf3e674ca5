/*
 * Sets lens and height from the configuration and, with `UseBallCam`, swings the camera round so
 * that the character stands between it and the ball.
 */
#include "match/cameras/InGameCameraBehaviour.h"

#include "data/GameConfig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;

namespace {

/// The share of the way to its place behind the character that the ball view covers in one physics step.
constexpr float BallViewPull = 0.05f;

} // namespace

void InGameCameraBehaviour::SetLensAndHeight(float fieldOfView, float height) {
    VCam->FieldOfView = fieldOfView;
    Transposer().Offset.y = height;
}

void InGameCameraBehaviour::SetBallTransform(Ref<SceneObject> ball) {
    // The base keeps the ball for OnFixedUpdate to read.
    FollowCameraBehaviour::SetBallTransform(ball);
    if (auto& confiner = VCam->Confiner)
        confiner->Also = ball;
}

void InGameCameraBehaviour::OnCreate() {
    if (!Runtime::IsEnding())
        SetLensAndHeight(GameConfig::Instance().InGameVCamFov, GameConfig::Instance().InGameVCamFollowOffset);
}

void InGameCameraBehaviour::OnFixedUpdate() {
    const Ref<SceneObject> followed = PrimaryTarget().Target;
    // The body is tested here because Transposer throws without one.
    if (!GameConfig::Instance().UseBallCam || !LookTarget() || !followed || !BallTransform() || !VCam->Body)
        return;
    // With the ball 6 along x and 8 along z from the character, the direction is (0.6, 0, 0.8); a
    // `Distance` of 10 then wants the offset (-6, YOffset, -8). Each step covers a twentieth of
    // what remains, so the turn is gradual.
    const Vec3 toBall = Math::Normalized(BallTransform()->Position() - followed->Position());
    const Vec3 wanted(-toBall.x * Distance, YOffset, -toBall.z * Distance);
    Transposer().Offset = Math::Lerp(Transposer().Offset, wanted, BallViewPull);
}

} // namespace Game
