#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A rectangle held to its parent's by two anchors, in layout units with y up. Its pivot is the object's position: the
/// object can be moved through either, and both follow. Below a root canvas, world space is screen pixels.
class AnchoredRect : public Component {
public:
    /// Fractions of the parent's rectangle from its bottom left; the centre at first.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// Fractions of this rectangle; the centre at first.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the span of its anchors: the size itself where they are together.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;

    /// The box around it in screen pixels from the bottom left.
    Rect WorldRect() const;

    void OnEnable() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

private:
    /// Notices a move or a new parent that came through the object.
    void Refresh() const;

    /// Works out size and position from the parent's rectangle, and passes a change on to the children.
    void Resolve() const;

    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta;
    mutable Vec2 _anchoredPosition;
    mutable Vec2 _anchorPoint;   ///< In the parent's space.
    mutable Vec2 _localPosition; ///< What the object was last given.
    mutable Vec2 _size;
    mutable Rect _localRect;
    mutable const SceneObject* _parent = nullptr;
};

} // namespace Engine
