/*
 * Keeps each object's local placement and works out the world placement only when it is asked for.
 * The setters mark the object and all below it as moved; WorldMatrix then recomputes what is
 * marked, parents first. The world rotation and the placement version are refreshed along with the
 * matrix, so their getters call WorldMatrix before they read.
 */
#include "engine/scene/SceneObject.h"

namespace Engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position)
        MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
}

void SceneObject::MarkMoved() {
    // Stopping here relies on everything below a marked object being marked too. WorldMatrix keeps
    // to that by clearing the parent's mark before the child's.
    if (std::exchange(_moved, true))
        return;
    for (SceneObject* child : _children)
        child->MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (!_moved)
        return _worldMatrix;
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    _worldMatrix = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                        Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _worldRotation = _localRotation;
    if (const SceneObject* parent = Parent()) {
        _worldMatrix = parent->WorldMatrix() * _worldMatrix;
        // The parent's field can be read directly, because the call above has just refreshed it.
        _worldRotation = parent->_worldRotation * _localRotation;
    }
    _moved = false;
    // Several moves between two reads count as one new version.
    ++_placementVersion;
    return _worldMatrix;
}

Quat SceneObject::Rotation() const {
    WorldMatrix();
    return _worldRotation;
}

std::uint32_t SceneObject::PlacementVersion() const {
    WorldMatrix();
    return _placementVersion;
}

Vec3 SceneObject::WorldScale() const {
    return Parent() ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate inverts a unit rotation, which takes the parent's part out. Normalizing keeps
    // rounding errors from building up.
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Math::Normalized(point - Position()); direction != Vec3())
        SetRotation(Math::LookRotation(direction, up));
}

// Level by level instead of by an inverse matrix, so that a scale of zero gives zero and not NaN.
Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    // Undoes the parents first, then this object's position, rotation and scale. For a root at x =
    // 1 with scale 2 and no rotation, x = 5 becomes 4 and then 2.
    Vec3 local = glm::conjugate(_localRotation) * ((Parent() ? _parent->WorldToLocal(point) : point) - _localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = _localScale[axis] == 0.0f ? 0.0f : local[axis] / _localScale[axis];
    return local;
}

} // namespace Engine
