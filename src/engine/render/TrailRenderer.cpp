/*
 * Records where the object has been, newest point first, and turns the points into a strip of
 * quads. Each late update drops what has outlived its time and adds a point once the object has
 * moved far enough.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void TrailRenderer::OnLateUpdate() {
    const double now = Time::GameTime();
    while (!_points.empty() && now - _points.back().Time > Lifetime)
        _points.pop_back();
    const Vec3 position = Owner().Position();
    if (_points.empty() || glm::distance(position, _points.front().Position) >= MinDistance)
        _points.push_front({position, now});
}

void TrailRenderer::OnDisable() {
    // The base class still has to take the renderer off the live list. Without the clearing,
    // enabling it again could draw a ribbon across the gap.
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Submit(RenderQueue& queue, const Viewpoint& viewpoint) const {
    const auto edgesAt = [&](std::size_t index) {
        const Point& point = _points[index];
        // The direction runs between both neighbours; an end point stands in for the one it lacks.
        const Vec3 along =
            _points[std::min(index + 1, _points.size() - 1)].Position - _points[index == 0 ? 0 : index - 1].Position;
        const Vec3 face = Facing == Alignment::View ? viewpoint.Position - point.Position : Owner().Forward();
        // At a lifetime of 0.3, a point 0.15 seconds old has age 0.5.
        const float age = Math::Clamp01(static_cast<float>(Time::GameTime() - point.Time) / Lifetime);
        const Vec3 across = Math::Normalized(glm::cross(along, face)) * Math::Lerp(StartWidth, EndWidth, age) / 2.0f;
        const Color tint = Math::Lerp(StartColor, EndColor, age);
        return std::pair(TexturedVertex(point.Position - across, {age, 0.0f}, tint),
                         TexturedVertex(point.Position + across, {age, 1.0f}, tint));
    };
    for (std::size_t index = 1; index < _points.size(); ++index) {
        const auto [newerLeft, newerRight] = edgesAt(index - 1);
        const auto [olderLeft, olderRight] = edgesAt(index);
        queue.AddQuad(Surface, {newerLeft, newerRight, olderRight, olderLeft});
    }
}

} // namespace Engine
