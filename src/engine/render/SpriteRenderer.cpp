#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Where a ray from the middle of the square from -1 to 1 leaves it, `turns` clockwise from straight up.
Vec2 PointOnRim(float turns) {
    const Vec2 direction(std::sin(2.0f * Math::Pi * turns), std::cos(2.0f * Math::Pi * turns));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

SpriteRenderer::SpriteRenderer(std::shared_ptr<Sprite> picture, int order) {
    Surface = std::make_shared<Material>(Material{.Light = Shading::Unlit, .Blend = Blending::Alpha, .Order = order});
    SetPicture(std::move(picture));
}

void SpriteRenderer::SetPicture(std::shared_ptr<Sprite> picture) {
    _picture = std::move(picture);
    Surface->Image = _picture ? _picture->Source : nullptr;
}

void SpriteRenderer::Submit(RenderQueue& queue, const Viewpoint& /*viewpoint*/) const {
    if (!_picture)
        return;
    const auto corner = [&](Vec2 point) {
        const Vec2 uv = glm::mix(_picture->UvMin, _picture->UvMax, Vec2(1.0f + point.x, 1.0f - point.y) / 2.0f);
        return TexturedVertex(Owner().LocalToWorld(Vec3(point * Size / 2.0f, 0.0f)), uv, Tint);
    };

    // In eighths, so that the square's corners are corners of the fan.
    constexpr float Wedge = 1.0f / 8;
    const float fill = Math::Clamp01(FillAmount);
    for (int wedge = 0; wedge < Math::CeilToInt(fill / Wedge); ++wedge) {
        const float from = static_cast<float>(wedge) * Wedge;
        queue.AddTriangle(Surface,
                          {corner({}), corner(PointOnRim(from)), corner(PointOnRim(std::min(from + Wedge, fill)))});
    }
}

} // namespace Engine
