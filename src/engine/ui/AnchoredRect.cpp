/*
 * Keeps a rectangle's layout and its object's local position in step. Changes can come from either
 * side, so setters and most getters first call `Refresh`, which takes in a move or new parent, and
 * setters then call `Resolve`, which writes the position back and updates the children.
 */
#include "engine/ui/AnchoredRect.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
    // Must come first: a pending move has to be measured from the old anchor point.
    Refresh();
    _anchorMin = min;
    _anchorMax = max;
    Resolve();
}

void AnchoredRect::SetPivot(Vec2 pivot) {
    Refresh();
    _pivot = pivot;
    Resolve();
}

Vec2 AnchoredRect::AnchoredPosition() const {
    Refresh();
    return _anchoredPosition;
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    Refresh();
    if (std::exchange(_anchoredPosition, position) != position)
        Resolve();
}

void AnchoredRect::SetSizeDelta(Vec2 sizeDelta) {
    Refresh();
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta)
        Resolve();
}

Vec2 AnchoredRect::Size() const {
    Refresh();
    return _size;
}

void AnchoredRect::SetSize(Vec2 size) {
    // `Size` also refreshes `_parent`, which `ParentRect` relies on. With a parent 1000 wide and
    // anchors at 0 and 1, a width of 900 gives a delta of -100.
    if (size != Size())
        SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

Rect AnchoredRect::LocalRect() const {
    Refresh();
    return _localRect;
}

Rect AnchoredRect::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first = Owner().LocalToWorld(Vec3(local.Min, 0));
    Rect box{first, first};
    // All four corners count, as the object may be rotated: opposite corners of a square turned by
    // 45 degrees can share one x.
    for (const Vec2& corner : {local.Max, Vec2(local.Min.x, local.Max.y), Vec2(local.Max.x, local.Min.y)}) {
        const Vec2 point = Owner().LocalToWorld(Vec3(corner, 0));
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

void AnchoredRect::Refresh() const {
    const bool reparented = std::exchange(_parent, Owner().Parent()) != Owner().Parent();
    const Vec2 position = Owner().LocalPosition();
    // With the anchor point at x 100, an object moved to 130 gets an anchored x of 30. After a
    // change of parent, the new parent's anchor point is the one to subtract.
    if (std::exchange(_localPosition, position) != position)
        _anchoredPosition = position - (reparented ? AnchorPoint(ParentRect()) : _anchorPoint);
    if (reparented)
        Resolve();
}

void AnchoredRect::Resolve() const {
    const Rect parent = ParentRect();
    _anchorPoint = AnchorPoint(parent);
    _localPosition = _anchorPoint + _anchoredPosition;
    Owner().SetLocalPosition(Vec3(_localPosition, Owner().LocalPosition().z));

    _size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect local = Rect::At(-_size * _pivot, _size);
    // Children depend only on this local rectangle, so a mere move stops here.
    if (std::exchange(_localRect, local) == local)
        return;
    for (const SceneObject* child : Owner().Children()) {
        if (const auto* rect = child->Get<AnchoredRect>()) {
            // Takes in a move of the child first, which `Resolve` would otherwise overwrite.
            rect->Refresh();
            rect->Resolve();
        }
    }
}

Rect AnchoredRect::ParentRect() const {
    const AnchoredRect* parent = _parent ? _parent->Get<AnchoredRect>() : nullptr;
    return parent ? parent->LocalRect() : Rect();
}

Vec2 AnchoredRect::AnchorPoint(const Rect& parent) const {
    // The pivot's share of the way between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
    // parent.
    return parent.Min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

} // namespace Engine
