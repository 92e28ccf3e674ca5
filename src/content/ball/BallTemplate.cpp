/*
 * Turns a ball's looks into a template whose function dresses a scene object as a playable ball.
 * The build adds the behaviour first and then hands it pointers to the goal burst and the trails
 * as they are made. Solid collisions and the wider reach are two spheres about the same centre,
 * the second on a child of its own.
 */
#include "content/ball/BallTemplate.h"

#include "characters/PhysicsNames.h"
#include "content/ball/BallLooks.h"
#include "content/effects/Effects.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/TriggerBehaviour.h"
#include "match/BallBehaviour.h"
#include "match/BallTrailBehaviour.h"
#include "match/trail/GPUTrailBase.h"

namespace Game {
using namespace Engine;

namespace {

void BuildBall(SceneObject& ball, const BallLooks& looks) {
    const Json tuning = Assets::ReadJson("tuning/ball.json");
    auto& behaviour = ball.Add<BallBehaviour>();
    behaviour.PlayerLayers = Layers::Mask({LayerNames::PlayerTriggers});

    looks.AddTo(ball);
    behaviour.GoalParticles = &Effects::AddGoalBurst(ball);
    SceneObject& trail = ball.AddChild("Trail");
    behaviour.Trail = &trail.Add<BallTrailBehaviour>();
    // Must come before the ribbon is set up, which reads its lifetime and widths from this trail.
    behaviour.Trail->DefaultTrail = &Effects::AddBallTrail(trail, looks.Trail);
    // The device-built ribbon stands by; the ball's trail starts with the plain one.
    auto& gpuTrail = trail.Add<GPUTrail>();
    gpuTrail.MaterialShared =
        std::make_shared<Material>(Material{.Light = Shading::Unlit, .Blend = Blending::Alpha, .Tint = looks.Trail});
    // Copied once at build time, so a later change to the plain trail's shape does not carry over
    // to the ribbon.
    gpuTrail.Life = behaviour.Trail->DefaultTrail->Lifetime;
    gpuTrail.StartWidth = behaviour.Trail->DefaultTrail->StartWidth;
    gpuTrail.EndWidth = behaviour.Trail->DefaultTrail->EndWidth;
    gpuTrail.SetEnabled(false);
    behaviour.Trail->GpuTrail = &gpuTrail;

    ball.SetLayer(Layers::Named(LayerNames::Ball));
    auto& body = ball.Add<Rigidbody>();
    body.Mass = Required(tuning, "mass", &Json::AsFloat);
    body.Drag = Required(tuning, "drag", &Json::AsFloat);
    body.AngularDrag = Required(tuning, "angularDrag", &Json::AsFloat);
    ball.Add<SphereCollider>(Vec3(), BallLooks::Radius);

    SceneObject& reach = ball.AddChild("Reach");
    reach.Add<SphereCollider>(Vec3(), Required(tuning, "reach", &Json::AsFloat)).SetTrigger(true);
    reach.Add<TriggerBehaviour>();
}

} // namespace

Template MakeBallTemplate(const std::string& name, const BallLooks& looks) {
    // Captures the looks by value: the function can run after the caller's reference has ended.
    return {name, [looks](SceneObject& ball) { BuildBall(ball, looks); }};
}

} // namespace Game
