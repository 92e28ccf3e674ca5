#pragma once

#include "engine/ui/Pointer.h"

namespace Engine {

class AnchoredRect;

/// Scrolls a child up and down inside its own rectangle, by finger or wheel, with inertia and springy ends.
class ScrollView : public Component, public DragListener {
public:
    Event<float> Scrolled; ///< The new vertical position.

    Ref<AnchoredRect> Content; ///< Anchored and pivoted at the top.

    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

    /// How far the content has been pushed up, in layout units; from 0 to `MaxOffset` when at rest.
    float Offset() const;
    void SetOffset(float offset); ///< Clamped; stops any movement.
    float MaxOffset() const;

    /// Layout units a second, positive while the content moves up.
    float Velocity() const { return _velocity; }

    void TurnWheel(float notches);

    void OnBeginDrag(const PointerRecord& pointer) override;
    void OnDrag(const PointerRecord& pointer) override;
    void OnEndDrag(const PointerRecord& pointer) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void MoveTo(float offset);
    void Coast(float seconds);
    float HeightOf(Vec2 screenPoint) const;

    float _velocity = 0.0f;
    float _lastOffset = 0.0f;
    float _grabOffset = 0.0f; ///< The offset minus the finger's height when the drag began.
    bool _dragged = false;
};

} // namespace Engine
