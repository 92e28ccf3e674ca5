#pragma once

#include "engine/core/Math.h"
#include "engine/render/PackedColor.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Texture;

/// A corner of a 2D triangle.
struct Vertex2D {
    Vec2 Position; ///< Window pixels from the top left.
    Vec2 Uv;       ///< (0, 0) is the texture's top left.
    PackedColor Tint;
};

/// An axis-aligned area in window pixels from the top left.
struct ClipArea {
    Vec2 Min;
    Vec2 Max;
    float CornerRadius = 0.0f;

    bool operator==(const ClipArea&) const = default;
};

/// The triangles that are drawn over the 3D picture, in the order they were added. Neighbours with the same texture
/// and clipping go into one batch.
class DrawList2D {
public:
    /// What limits a batch: the intersection of all pushed areas, and the innermost of them that is rounded.
    struct Clipping {
        std::optional<ClipArea> Scissor;
        std::optional<ClipArea> RoundedMask;

        bool operator==(const Clipping&) const = default;
    };

    /// A run of vertices, three to a triangle, that is drawn in one call.
    struct Batch {
        std::shared_ptr<Texture> Image; ///< None for plain colour.
        Clipping Clip;
        int FirstVertex = 0;
        int VertexCount = 0;
    };

    void Clear();

    /// Limits what follows, until the matching PopClip, to `area` as well.
    void PushClip(const ClipArea& area);
    void PopClip();

    /// Three vertices to a triangle, wound either way. Without a texture they are filled with their tint.
    void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex2D> vertices);

    /// The corners go round the quad.
    void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<Vertex2D, 4>& corners);

    const std::vector<Vertex2D>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    Clipping CurrentClipping() const { return _clips.empty() ? Clipping() : _clips.back(); }

    std::vector<Vertex2D> _vertices;
    std::vector<Batch> _batches;
    std::vector<Clipping> _clips;
};

} // namespace Engine
