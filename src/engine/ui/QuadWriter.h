#pragma once

#include "engine/core/Rect.h"
#include "engine/render/DrawList2D.h"

namespace Engine {

class SceneObject;

/// Adds shapes, given in an object's own space, to a draw list.
class QuadWriter {
public:
    QuadWriter(DrawList2D& list, const SceneObject& object, Color tint);

    /// How many pixels a picture should have to a layout unit. It stays the same through a pop or a pulse.
    float Resolution() const;

    /// `uv` runs from the area's top left to its bottom right. Upright areas are snapped to whole pixels.
    void Add(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv) const;

    /// Fades out, over one pixel, those sides of such an area that lie on `outline`. Only a tilted object needs it.
    void AddSoftEdges(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv,
                      const Rect& outline) const;

    /// The part of the area that a hand sweeps over from twelve o'clock in that share of a turn.
    void AddSector(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, float share) const;

private:
    Vertex2D VertexAt(Vec2 point, Vec2 uv) const;

    DrawList2D& _list;
    const Mat4& _toScreen;
    PackedColor _tint;
    bool _snap;
};

} // namespace Engine
