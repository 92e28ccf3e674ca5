/*
 * Turns shapes given in an object's own space into vertices for a draw list. Each corner goes
 * through `VertexAt`, which applies the object's world matrix, turns y upside down for the window
 * and, where snapping is on, rounds to whole pixels. The list and the matrix are held by
 * reference, so a writer must not outlive either of them.
 */
#include "engine/ui/QuadWriter.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// A widget may be scaled up by this much before it is painted at twice the resolution.
constexpr float TolerableEnlargement = 0.35f;

/// Keeps edges that lie on a half pixel from rounding now up, now down.
constexpr float SnapBias = 0.51f;

} // namespace

// Snapping needs an object without tilt and at exactly the canvas's scale. During a pop or a pulse
// it is off, so edges move smoothly instead of jumping from pixel to pixel.
QuadWriter::QuadWriter(DrawList2D& list, const SceneObject& object, Color tint)
    : _list(list), _toScreen(object.WorldMatrix()), _tint(tint),
      _snap(_toScreen[0].y == 0.0f && _toScreen[0].x == Canvas::PixelsPerUnit()) {}

float QuadWriter::Resolution() const {
    // The length of the matrix's first column is the horizontal scale, whatever the tilt. An
    // enlargement of 1.3 gives ceil(0.95) = 1 and keeps the plain resolution; 1.5 gives ceil(1.15)
    // = 2.
    const float enlargement = glm::length(Vec2(_toScreen[0])) / Canvas::PixelsPerUnit();
    return Canvas::PixelsPerUnit() * std::max(std::ceil(enlargement - TolerableEnlargement), 1.0f);
}

Vertex2D QuadWriter::VertexAt(Vec2 point, Vec2 uv) const {
    const Vec2 onScreen = _toScreen * Vec4(point, 0, 1);
    const Vec2 inWindow(onScreen.x, static_cast<float>(Screen::Height()) - onScreen.y);
    // With the bias, 10.4999 and 10.5 both become 11.
    return {_snap ? glm::floor(inWindow + SnapBias) : inWindow, uv, _tint};
}

void QuadWriter::Add(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv) const {
    if (area.IsEmpty())
        return;
    // The area's y runs up but the picture's runs down, so the largest y goes with the smallest v.
    _list.AddQuad(texture, {VertexAt({area.Min.x, area.Max.y}, uv.Min), VertexAt(area.Max, {uv.Max.x, uv.Min.y}),
                            VertexAt({area.Max.x, area.Min.y}, uv.Max), VertexAt(area.Min, {uv.Min.x, uv.Max.y})});
}

void QuadWriter::AddSoftEdges(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv,
                              const Rect& outline) const {
    if (_toScreen[0].y == 0.0f)
        return;
    const float pixel = 1.0f / glm::length(Vec2(_toScreen[0]));
    const auto vertex = [&](Vec2 share, Vec2 outward) {
        const Vec2 point = area.Min + area.Size() * share + outward * pixel;
        Vertex2D result = VertexAt(point, uv.Min + uv.Size() * Vec2(share.x, 1 - share.y));
        // The outer vertices are clear but keep the edge's texture coordinates, so the fringe
        // repeats the border's colour as it fades.
        if (outward != Vec2())
            result.Tint = Colors::Clear;
        return result;
    };
    const auto addSide = [&](bool onOutline, Vec2 from, Vec2 to, Vec2 outward) {
        // The comparison is exact: a side must carry the outline's very number to be softened.
        // Seams between the pieces of one shape thus get no fringe.
        if (onOutline)
            _list.AddQuad(texture, {vertex(from, {}), vertex(to, {}), vertex(to, outward), vertex(from, outward)});
    };
    addSide(area.Min.x == outline.Min.x, {0, 0}, {0, 1}, {-1, 0});
    addSide(area.Max.x == outline.Max.x, {1, 0}, {1, 1}, {1, 0});
    addSide(area.Min.y == outline.Min.y, {0, 0}, {1, 0}, {0, -1});
    addSide(area.Max.y == outline.Max.y, {0, 1}, {1, 1}, {0, 1});
}

void QuadWriter::AddSector(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv,
                           float share) const {
    const auto vertex = [&](Vec2 fromCenter) {
        return VertexAt(area.Center() + fromCenter * area.Size(), uv.Center() + fromCenter * Vec2(1, -1) * uv.Size());
    };
    const auto onEdge = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * Math::Pi), std::cos(turns * 2 * Math::Pi));
        // Dividing by twice the larger component moves the point from the circle out to the
        // square's edge: (0.71, 0.71) becomes the corner (0.5, 0.5).
        return vertex(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // In eighths, so that no triangle cuts a corner off.
    constexpr int Steps = 8;
    // A share of 0.3 takes ceil(2.4) = 3 triangles, the last cut short at 0.3 instead of 0.375. A
    // share of 0 adds none.
    for (int step = 0; step < Math::CeilToInt(share * Steps); ++step) {
        const float from = static_cast<float>(step) / Steps;
        _list.AddTriangles(texture, std::array{vertex({}), onEdge(from), onEdge(std::min(from + 1.0f / Steps, share))});
    }
}

} // namespace Engine
