/*
 * Gathers 2D triangles into one vertex list, split into batches that share a texture and clipping.
 * Clips nest as a stack, and triangles take the clipping current when they are added.
 */
#include "engine/render/DrawList2D.h"

namespace Engine {

void DrawList2D::Clear() {
    _vertices.clear();
    _batches.clear();
    _clips.clear();
}

void DrawList2D::PushClip(const ClipArea& area) {
    Clipping clip = CurrentClipping();
    const ClipArea outer = clip.Scissor.value_or(area);
    const Vec2 min = glm::max(outer.Min, area.Min);
    // Disjoint areas give an empty scissor, not an inverted one: 0 to 10 with 20 to 30 becomes 20
    // to 20.
    clip.Scissor = ClipArea{.Min = min, .Max = glm::max(min, glm::min(outer.Max, area.Max))};
    if (area.CornerRadius > 0.0f) {
        // Only one rounded mask is held: a rounded area replaces the outer one, a square area
        // keeps it.
        clip.RoundedMask = area;
    }
    _clips.push_back(clip);
}

void DrawList2D::PopClip() {
    _clips.pop_back();
}

void DrawList2D::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex2D> vertices) {
    if (vertices.empty()) {
        return;
    }
    const Clipping clip = CurrentClipping();
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    if (_batches.empty() || _batches.back().Image != texture || _batches.back().Clip != clip) {
        _batches.push_back({.Image = texture, .Clip = clip, .FirstVertex = static_cast<int>(_vertices.size())});
    }
    _batches.back().VertexCount += static_cast<int>(vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList2D::AddQuad(const std::shared_ptr<Texture>& texture, const std::array<Vertex2D, 4>& corners) {
    AddTriangles(texture, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

} // namespace Engine
