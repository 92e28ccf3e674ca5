#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class ScrollView;

/// Turns the finger's movements into the callbacks of the pointer and drag listeners.
class PointerRouter : public Object {
public:
    PointerRouter();

    const PointerRecord& Gesture() const { return _gesture; }

    /// The object that gets a press on `hit`; null when there is none.
    static SceneObject* PressTarget(SceneObject* hit);

private:
    void OnPointerChanged(PointerAction action, Vec2 position);
    void OnWheelTurned(float notches);
    void Press();
    void Move();
    void Release();
    void BeginDrag();
    void SetOverPressed(bool over);
    bool IsOverPressed() const;
    void TellPressed(void (PointerListener::*callback)(const PointerRecord&));
    void TellDragged(void (DragListener::*callback)(const PointerRecord&));

    PointerRecord _gesture;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    Ref<ScrollView> _scroller;
    bool _overPressed = false;
    bool _dragging = false;
    bool _scrolling = false;
};

} // namespace Engine
