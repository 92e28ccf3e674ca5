/*
 * Paints the small white pictures for particles and trails and wraps each in a see-through
 * material. The constructor sends one paint function per picture through `Shape`, which maps a
 * common 100 by 100 canvas onto the texture's real size. `Shared` hands out the one set through
 * `Global`.
 */
#include "content/effects/ParticleShapes.h"

#include "content/art/Materials.h"
#include "engine/core/Global.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Vec2 Middle(50.0f, 50.0f);
constexpr Color White = Colors::White;

/// `paint` sees a canvas of 100 by 100.
std::shared_ptr<Material> Shape(void (*paint)(Painter&), int size = 64) {
    return Materials::SeeThrough(Texture::Painted(size, size, [=](Painter& painter) {
        // Maps the 100 by 100 canvas onto the whole texture, so a painter's numbers hold at any
        // resolution: the middle at 50 lands on pixel 8 of a 16-pixel texture and on pixel 64 of a
        // 128-pixel one.
        painter.Within({}, Vec2(static_cast<float>(size)), 2.0f * Middle, [&] { paint(painter); });
    }));
}

void PaintPuff(Painter& painter) {
    painter.Circle(Middle, 46.0f, Color::Hex(0xe4e8f0));
    painter.Circle({46.0f, 45.0f}, 39.0f, White);
}

// A smaller white star lies on a tinted one with the same centre, so the difference in radius, 49
// against 38, shows as a rim.
void PaintStar(Painter& painter) {
    painter.Star({50.0f, 53.0f}, 49.0f, Color::Hex(0xe0b080), 5, 0.54f);
    painter.Star({50.0f, 53.0f}, 38.0f, White, 5, 0.52f);
}

void PaintStreak(Painter& painter) {
    // The faint band spans 8 to 92 and the solid one 28 to 72, which leaves a half-transparent
    // margin of 20 along each edge.
    painter.Rectangle({0.0f, 8.0f}, {100.0f, 92.0f}, White.WithAlpha(0.45f));
    painter.Rectangle({0.0f, 28.0f}, {100.0f, 72.0f}, White);
}

} // namespace

ParticleShapes::ParticleShapes()
    : Puff(Shape(PaintPuff)), Glow(Shape([](Painter& painter) { painter.Glow(Middle, 16.0f, 49.0f, White); })),
      Ring(Shape([](Painter& painter) { painter.Ring(Middle, 44.0f, 7.0f, White); }, 128)), Star(Shape(PaintStar)),
      Sparkle(Shape([](Painter& painter) { painter.Star(Middle, 49.0f, White, 4, 0.3f); })),
      Scrap(Shape(
          [](Painter& painter) {
              painter.Rectangle({24.0f, 6.0f}, {76.0f, 94.0f}, White, 8.0f);
          },
          32)),
      Streak(Shape(PaintStreak, 16)) {}

const ParticleShapes& ParticleShapes::Shared() {
    return Global<ParticleShapes>();
}

} // namespace Game
