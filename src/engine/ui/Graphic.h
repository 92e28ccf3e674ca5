#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnchoredRect;
class DrawList2D;

/// Something drawn in its object's rectangle while the component is enabled. An object has at most one.
class Graphic : public Component {
public:
    /// Whether it takes the pointer, however transparent it is, for the nearest listener at or above its object.
    bool CatchesPointer = false;

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    void SetAlpha(float alpha) { _tint.A = alpha; }

    AnchoredRect& Area() const;

    /// `opacity` is that of the canvas groups above.
    virtual void Draw(DrawList2D& list, float opacity) = 0;

private:
    Color _tint;
    mutable Ref<AnchoredRect> _area;
};

} // namespace Engine
