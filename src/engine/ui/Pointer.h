#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One gesture of the finger, in screen pixels from the bottom left.
struct PointerRecord {
    Vec2 Position;
    Vec2 PressPosition;
    Vec2 Delta; ///< The last movement.
};

/// The gesture under way, or else the last one.
const PointerRecord& CurrentGesture();

/// For a component that takes presses. A press goes to the live listeners of the first object that has any, looking
/// upward from the topmost graphic that catches the pointer. The release goes to the same ones wherever it happens.
class PointerListener {
public:
    virtual void OnPointerEnter(const PointerRecord& /*pointer*/) {}
    virtual void OnPointerDown(const PointerRecord& /*pointer*/) {}
    /// Also when a scroll view takes the gesture over, and after every release.
    virtual void OnPointerExit(const PointerRecord& /*pointer*/) {}
    virtual void OnPointerUp(const PointerRecord& /*pointer*/) {}
    /// After a release over the object that was pressed.
    virtual void OnPointerClick(const PointerRecord& /*pointer*/) {}

    /// Whether a press would do anything now. It stops no callback; it tells tools what can be tapped.
    virtual bool AcceptsPress() const { return true; }

    virtual ~PointerListener() = default;
};

/// For a component that takes drags, found in the same way. A drag begins a few pixels from the press and ends after
/// the release. A scroll view gets the drags of everything in it as well, without their being forwarded.
class DragListener {
public:
    virtual void OnBeginDrag(const PointerRecord& /*pointer*/) {}
    virtual void OnDrag(const PointerRecord& /*pointer*/) {}
    virtual void OnEndDrag(const PointerRecord& /*pointer*/) {}

    virtual ~DragListener() = default;
};

/// Turns what the pointer does to its object into events.
class PointerTrigger : public Component, public PointerListener {
public:
    Event<const PointerRecord&> PointerDown;
    Event<const PointerRecord&> PointerUp;
    Event<const PointerRecord&> PointerClick;

    void OnPointerDown(const PointerRecord& pointer) override { PointerDown.Raise(pointer); }
    void OnPointerUp(const PointerRecord& pointer) override { PointerUp.Raise(pointer); }
    void OnPointerClick(const PointerRecord& pointer) override { PointerClick.Raise(pointer); }
};

} // namespace Engine
