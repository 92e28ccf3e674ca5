#include "content/ball/BallLooks.h"

#include "content/art/Materials.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int TextureWidth = 384;

void AddBall(MeshBuilder& mesh) {
    // Every eye is on the ball, so it is modelled large, and with that rounder than its size would make it.
    constexpr float ModelledRadius = 0.8f;
    mesh.Sphere(ModelledRadius, Colors::White)
        .Scale(BallLooks::Radius / ModelledRadius)
        .Textured()
        .Glossy(0.6f)
        .Glowing(0.15f)
        .Rotate({25.0f, 15.0f, 20.0f});
}

/// Lays the pattern out by longitude and latitude, as a sphere's texture coordinates run.
void Unwrap(Bitmap& bitmap, BallPattern pattern, const BallColors& colors) {
    auto pixel = bitmap.Pixels.begin();
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const Vec2 angles =
                (Vec2(x, y) + 0.5f) / Vec2(bitmap.Width, bitmap.Height) * Vec2(2.0f * Math::Pi, Math::Pi);
            const Vec3 point(std::sin(angles.x) * std::sin(angles.y), std::cos(angles.y),
                             -std::cos(angles.x) * std::sin(angles.y));
            *pixel++ = PackedColor(pattern(point, colors)).ToPixel();
        }
    }
}

} // namespace

BallLooks::BallLooks(BallPattern pattern, const BallColors& colors, const Color& trail)
    : Shape(Mesh::Generated(AddBall)), Trail(trail) {
    const auto fill = [pattern, colors](Bitmap& bitmap) { Unwrap(bitmap, pattern, colors); };
    Surface =
        Materials::Lit(std::make_shared<Texture>(TextureWidth, TextureWidth / 2, fill, Sampling{.Mipmaps = true}));
    Surface->ShowsThrough = true; // From the match camera a dribbler stands in front of the ball.
}

MeshRenderer& BallLooks::AddTo(SceneObject& ball) const {
    return ball.Add<MeshRenderer>(Shape, Surface, true);
}

} // namespace Game
