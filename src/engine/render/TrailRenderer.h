#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace Engine {

/// A fading ribbon along the way its object has just come. Its texture's x runs from the head to the tail.
class TrailRenderer : public Renderer {
public:
    enum class Alignment {
        View,   ///< The ribbon turns its face to the camera.
        LocalZ, ///< It faces along its object's z axis.
    };

    Alignment Facing = Alignment::View;
    float Lifetime = 0.3f;    ///< Seconds until a point is gone.
    float MinDistance = 0.2f; ///< Between two points.
    float StartWidth = 0.5f;
    float EndWidth = 0.0f;
    Color StartColor;
    Color EndColor = Colors::White.WithAlpha(0.0f);

    /// Forgets the way so far.
    void Clear() { _points.clear(); }

    int PointCount() const { return static_cast<int>(_points.size()); }

    void OnLateUpdate() override;
    void OnDisable() override;
    void Submit(RenderQueue& queue, const Viewpoint& viewpoint) const override;

private:
    struct Point {
        Vec3 Position;
        double Time;
    };

    std::deque<Point> _points; ///< Newest first.
};

} // namespace Engine
