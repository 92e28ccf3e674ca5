/*
 * Turns raw pointer input into callbacks on scene objects. A press searches upward from the object
 * it hit and fixes the targets for the whole gesture: the pressed object, the dragged object and
 * the scroll view around them. Later moves and the release go to those, and what then lies under
 * the pointer only decides enter, exit and click. Callbacks share one gesture record, and the live
 * listeners are gathered afresh for each callback.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr float DragThresholdInches = 0.05f;

template <class Listener>
std::vector<Listener*> LiveListeners(const SceneObject* object) {
    std::vector<Listener*> listeners;
    // A null object gives an empty list, so callers need no check when nothing was hit.
    if (!object)
        return listeners;
    for (const std::unique_ptr<Component>& component : object->Components()) {
        if (auto* listener = dynamic_cast<Listener*>(component.get()); listener && component->IsLive())
            listeners.push_back(listener);
    }
    return listeners;
}

template <class Listener>
SceneObject* FirstListening(SceneObject* object) {
    while (object && LiveListeners<Listener>(object).empty())
        object = object->Parent();
    return object;
}

SceneObject* HitAt(Vec2 point) {
    return UiSystem::HitTest(Global<UiSystem>().Shown(), point);
}

ScrollView* ScrollerAround(SceneObject* object) {
    const SceneObject* owner = FirstListening<ScrollView>(object);
    return owner ? owner->Get<ScrollView>() : nullptr;
}

} // namespace

const PointerRecord& CurrentGesture() {
    return Global<UiSystem>().Router.Gesture();
}

PointerRouter::PointerRouter() {
    Input::PointerChanged.Subscribe(this, &PointerRouter::OnPointerChanged);
    Input::WheelTurned.Subscribe(this, &PointerRouter::OnWheelTurned);
}

SceneObject* PointerRouter::PressTarget(SceneObject* hit) {
    return FirstListening<PointerListener>(hit);
}

void PointerRouter::OnPointerChanged(PointerAction action, Vec2 position) {
    _gesture.Delta = position - std::exchange(_gesture.Position, position);
    if (action == PointerAction::Down)
        Press();
    else if (action == PointerAction::Move)
        Move();
    else
        Release();
}

void PointerRouter::OnWheelTurned(float notches) {
    if (ScrollView* scroller = ScrollerAround(HitAt(Input::PointerPosition())))
        scroller->TurnWheel(notches);
}

void PointerRouter::Press() {
    _gesture.PressPosition = _gesture.Position;
    // The jump from where the last gesture ended is not a movement of this one.
    _gesture.Delta = {};
    SceneObject* hit = HitAt(_gesture.Position);
    _pressed = PressTarget(hit);
    _dragged = FirstListening<DragListener>(hit);
    _scroller = ScrollerAround(hit);
    _dragging = false;
    _scrolling = false;
    SetOverPressed(true);
    TellPressed(&PointerListener::OnPointerDown);
}

void PointerRouter::Move() {
    // At 160 dots per inch the threshold is 0.05 * 160 = 8 pixels.
    if (!_dragging && glm::distance(_gesture.Position, _gesture.PressPosition) > DragThresholdInches * Screen::Dpi())
        BeginDrag();
    // Comes after `BeginDrag`, so that when a scroll view takes over, the pressed object hears its
    // exit in this same move.
    SetOverPressed(IsOverPressed());
    if (_dragging)
        TellDragged(&DragListener::OnDrag);
}

void PointerRouter::BeginDrag() {
    _dragging = true;
    _scrolling = static_cast<bool>(_scroller);
    TellDragged(&DragListener::OnBeginDrag);
}

void PointerRouter::Release() {
    // Settled before `OnPointerUp`, whose listeners may move or hide objects.
    const bool clicked = IsOverPressed();
    TellPressed(&PointerListener::OnPointerUp);
    if (clicked)
        TellPressed(&PointerListener::OnPointerClick);
    if (std::exchange(_dragging, false))
        TellDragged(&DragListener::OnEndDrag);
    // Has to precede clearing `_pressed`, or the exit would reach no one.
    SetOverPressed(false);
    _pressed = nullptr;
}

bool PointerRouter::IsOverPressed() const {
    // Compares press targets, not hits, so moving between two graphics of one button still counts
    // as over it. Once a scroll view has the gesture nothing does, so the release gives no click.
    return _pressed && !_scrolling && PressTarget(HitAt(_gesture.Position)) == _pressed.Get();
}

void PointerRouter::SetOverPressed(bool over) {
    if (std::exchange(_overPressed, over) != over)
        TellPressed(over ? &PointerListener::OnPointerEnter : &PointerListener::OnPointerExit);
}

void PointerRouter::TellPressed(void (PointerListener::*callback)(const PointerRecord&)) {
    for (PointerListener* listener : LiveListeners<PointerListener>(_pressed.Get()))
        Log::Catching([&] { (listener->*callback)(_gesture); });
}

void PointerRouter::TellDragged(void (DragListener::*callback)(const PointerRecord&)) {
    for (DragListener* listener : LiveListeners<DragListener>(_dragged.Get()))
        Log::Catching([&] { (listener->*callback)(_gesture); });
    // The scroll view also hears drags caught by something inside it; if it is itself on the
    // dragged object, the loop has already dealt with it.
    if (_scroller && _scroller->IsLive() && _dragged != &_scroller->Owner())
        (_scroller.Get()->*callback)(_gesture);
}

} // namespace Engine
