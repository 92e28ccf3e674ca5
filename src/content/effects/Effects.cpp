/*
 * Builds the game's particle effects and the ball's trail out of settings written here and a
 * shared set of particle shapes. A particle effect becomes a child object of the parent it is
 * given, and the function returns its main system for the caller to play or place. Further layers,
 * such as embers or a shockwave, hang below the main system's object, so they move and disappear
 * with it. The confetti is drawn as part of the user interface, and the trail is a component on
 * the object itself.
 */
#include "content/effects/Effects.h"

#include "content/art/Paints.h"
#include "content/effects/ParticleShapes.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/ParticleGraphic.h"

namespace Game::Effects {

using namespace Engine;
using namespace Paints;

namespace {

const ParticleShapes& Shapes() {
    return ParticleShapes::Shared();
}

// `position` is relative to the parent, so an effect keeps its offset wherever the parent stands
// or turns.
ParticleSystem& Add(SceneObject& parent, std::string name, Vec3 position, const std::shared_ptr<Material>& shape,
                    ParticleSettings settings) {
    return parent.AddChild(std::move(name), position).Add<ParticleSystem>(std::move(settings), shape);
}

/// A ring that flashes out to `size`.
void AddShockwave(SceneObject& parent, float size) {
    // `EndSize` is a multiple of the starting size and not a size itself. For a ring of 3.4 the
    // particle starts at 3.4 / 5 = 0.68 and grows fivefold, back to 3.4.
    constexpr float Growth = 5.0f;
    Add(parent, "Shockwave", {}, Shapes().Ring,
        {.Burst = 1,
         .Lifetime = {0.3f, 0.3f},
         .Size = {size / Growth, size / Growth},
         .EndSize = Growth,
         .FadeShare = 0.7f});
}

std::vector<Color> PartyColors() {
    return {Gold, Red, Blue, Green, Purple, Orange, White};
}

} // namespace

ParticleSystem& AddDust(SceneObject& parent) {
    // Starts a little behind the feet and drifts up and backwards, as figures face +z. With 24
    // puffs a second that live 0.35 to 0.55 seconds, about 8 to 13 are in the air at once.
    return Add(parent, "Dust", {0.0f, 0.2f, -0.3f}, Shapes().Puff,
               {.Looping = true,
                .Rate = 24.0f,
                .Volume = {0.2f, 0.03f, 0.1f},
                .Direction = {0.0f, 1.0f, -0.8f},
                .Spread = 40.0f,
                .Speed = {0.5f, 1.3f},
                .Lifetime = {0.35f, 0.55f},
                .Drag = 2.0f,
                .Size = {0.55f, 0.85f},
                .EndSize = 0.3f,
                .Tints = {White.WithAlpha(0.85f), Cream.WithAlpha(0.85f)}});
}

ParticleSystem& AddFury(SceneObject& parent) {
    // Many short-lived flames overlap into one blaze: 70 a second for 0.25 to 0.42 seconds keeps
    // about 17 to 29 alive. They shrink to 0.15 of their size while they turn from yellow to red.
    ParticleSystem& flames = Add(parent, "Fury", {0.0f, 0.75f, -0.35f}, Shapes().Puff,
                                 {.Looping = true,
                                  .Rate = 70.0f,
                                  .Volume = {0.32f, 0.5f, 0.15f},
                                  .Spread = 25.0f,
                                  .Speed = {0.8f, 2.2f},
                                  .Lifetime = {0.25f, 0.42f},
                                  .Size = {0.8f, 1.25f},
                                  .EndSize = 0.15f,
                                  .Tints = {Gold, Color::Hex(0xffe45c), Orange},
                                  .EndTint = Color::Hex(0xff4030)});
    // The embers are fewer but faster than the flames and scatter wider, so they break out of the
    // blaze.
    Add(flames.Owner(), "Embers", {}, Shapes().Sparkle,
        {.Looping = true,
         .Rate = 16.0f,
         .Volume = {0.4f, 0.5f, 0.2f},
         .Spread = 70.0f,
         .Speed = {1.5f, 3.0f},
         .Lifetime = {0.3f, 0.5f},
         .Size = {0.3f, 0.5f},
         .EndSize = 0.3f,
         .Spin = {-200.0f, 200.0f},
         .Tints = {Cream}});
    return flames;
}

ParticleSystem& AddKnockStars(SceneObject& parent) {
    // The stars leave fast and the strong drag soon slows them, so they hang around the spot
    // instead of flying off.
    ParticleSystem& stars = Add(parent, "KnockStars", {0.0f, 0.2f, 0.0f}, Shapes().Star,
                                {.Burst = 8,
                                 .Spread = 180.0f,
                                 .Speed = {5.0f, 8.0f},
                                 .Lifetime = {0.55f, 0.85f},
                                 .Gravity = 3.0f,
                                 .Drag = 4.0f,
                                 .Size = {0.5f, 0.8f},
                                 .EndSize = 0.4f,
                                 .Spin = {-360.0f, 360.0f},
                                 .Tints = {Gold, Color::Hex(0xffe45c)}});
    // The ring sits on the stars' object, and so 0.2 above the parent's origin like them.
    AddShockwave(stars.Owner(), 3.4f);
    return stars;
}

ParticleSystem& AddFullCharge(SceneObject& parent) {
    // The burst of 6 makes the effect show at once, and the steady rate then keeps it going. It
    // follows its object, since a charging character may be moving.
    return Add(parent, "FullCharge", {0.0f, 0.2f, 0.0f}, Shapes().Sparkle,
               {.Looping = true,
                .Rate = 22.0f,
                .Burst = 6,
                .FollowsObject = true,
                .Volume = {0.75f, 0.1f, 0.75f},
                .Spread = 8.0f,
                .Speed = {2.5f, 4.0f},
                .Lifetime = {0.35f, 0.55f},
                .Size = {0.4f, 0.65f},
                .EndSize = 0.3f,
                .Tints = {White, Color::Hex(0xeaff8a)}});
}

ParticleSystem& AddGoalBurst(SceneObject& parent) {
    // The scraps fly up and towards the parent's +z, so the parent has to be turned to where they
    // should go. Drag brakes the fastest ones, and the low gravity lets them flutter down for up
    // to 2.2 seconds.
    ParticleSystem& scraps = Add(parent, "GoalBurst", {}, Shapes().Scrap,
                                 {.Burst = 90,
                                  .Direction = {0.0f, 0.9f, 1.0f},
                                  .Spread = 55.0f,
                                  .Speed = {7.0f, 22.0f},
                                  .Lifetime = {1.3f, 2.2f},
                                  .Gravity = 5.0f,
                                  .Drag = 2.6f,
                                  .Size = {0.26f, 0.4f},
                                  .Spin = {-300.0f, 300.0f},
                                  .Flutter = true,
                                  .Tints = PartyColors()});
    // The stars live at most 1 second, so they are gone while the scraps still fall.
    Add(scraps.Owner(), "Stars", {}, Shapes().Star,
        {.Burst = 14,
         .Direction = {0.0f, 0.7f, 1.0f},
         .Spread = 80.0f,
         .Speed = {7.0f, 14.0f},
         .Lifetime = {0.6f, 1.0f},
         .Gravity = 4.0f,
         .Drag = 3.5f,
         .Size = {0.6f, 1.0f},
         .EndSize = 0.3f,
         .Spin = {-300.0f, 300.0f},
         .Tints = {Gold}});
    // The puff and the ring mark the moment of the goal itself: both are over within 0.6 seconds.
    AddPoof(scraps.Owner());
    AddShockwave(scraps.Owner(), 7.0f);
    return scraps;
}

ParticleSystem& AddPoof(SceneObject& parent) {
    // The negative gravity makes the puffs rise, while the drag stops their outward rush. They
    // also serve as a layer of the goal's burst and of the coin rush's.
    return Add(parent, "Poof", {0.0f, 0.5f, 0.0f}, Shapes().Puff,
               {.Burst = 12,
                .Volume = Vec3(0.25f),
                .Spread = 120.0f,
                .Speed = {3.0f, 6.0f},
                .Lifetime = {0.35f, 0.6f},
                .Gravity = -3.0f,
                .Drag = 6.0f,
                .Size = {0.9f, 1.4f},
                .EndSize = 0.1f,
                .FadeShare = 0.15f});
}

ParticleSystem& AddConfetti(SceneObject& parent) {
    constexpr float LayoutUnits = 200.0f;
    // There is no material, because the graphic added below draws the particles within the
    // interface. The system runs for 0.35 seconds, which gives 25 scraps at once and about 38 more
    // at 110 a second.
    ParticleSystem& confetti = Add(parent, "Confetti", {}, nullptr,
                                   {.Duration = 0.35f,
                                    .Rate = 110.0f,
                                    .Burst = 25,
                                    .FollowsObject = true,
                                    .RealTime = true,
                                    .Spread = 26.0f,
                                    .Speed = {6.0f, 19.0f},
                                    .Lifetime = {2.0f, 3.0f},
                                    .Gravity = 4.2f,
                                    .Drag = 2.6f,
                                    .Size = {0.16f, 0.26f},
                                    .Spin = {-300.0f, 300.0f},
                                    .Flutter = true,
                                    .Tints = PartyColors(),
                                    .FadeShare = 0.2f});
    // The settings are in world-like units, and the scale turns them into layout units: a scrap of
    // 0.16 becomes 32 wide, and a speed of 6 becomes 1200 a second.
    confetti.Owner().SetLocalScale(Vec3(LayoutUnits));
    confetti.Owner().Add<AnchoredRect>().SetSize(Vec2(12.0f));
    confetti.Owner().Add<ParticleGraphic>(Shapes().Scrap->Image);
    return confetti;
}

// The one effect here that asks to play as soon as it is enabled, so the caller need not start it.
// `rate` is in particles a second: 10 keeps about 6 to 11 alive.
ParticleSystem& AddGlitter(SceneObject& parent, const Color& tint, float rate) {
    return Add(parent, "Glitter", {0.0f, 0.9f, 0.0f}, Shapes().Sparkle,
               {.PlayOnEnable = true,
                .Looping = true,
                .Rate = rate,
                .Volume = {0.7f, 0.8f, 0.5f},
                .Spread = 20.0f,
                .Speed = {0.3f, 0.8f},
                .Lifetime = {0.6f, 1.1f},
                .Size = {0.2f, 0.4f},
                .EndSize = 0.2f,
                .Spin = {-90.0f, 90.0f},
                .Tints = {tint, Lighter(tint, 0.6f)}});
}

// The trail's length grows with the ball's speed, as its points last 0.28 seconds: at a speed of
// 10 it is about 2.8 long.
TrailRenderer& AddBallTrail(SceneObject& object, const Color& tint) {
    auto& trail = object.Add<TrailRenderer>();
    trail.Surface = Shapes().Streak;
    trail.Lifetime = 0.28f;
    trail.MinDistance = 0.15f;
    trail.StartWidth = 0.75f;
    trail.EndWidth = 0.1f;
    trail.StartColor = tint.WithAlpha(0.85f);
    // The same tint at no opacity, so the tail fades out without shifting to another colour.
    trail.EndColor = tint.WithAlpha(0.0f);
    return trail;
}

} // namespace Game::Effects
