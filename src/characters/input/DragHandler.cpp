/*
 * Follows one finger through the pointer callbacks and turns it into static events. A beginning
 * drag starts a coroutine that waits until OnDrag finds the finger outside the dead zone, and its
 * completion raises DragBegin. While input is off the finger is still recorded, so that Toggle can
 * resume the drag through _beginPending.
 */
#include "characters/input/DragHandler.h"

#include "data/GameConfig.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/CoroutineController.h"
#include "match/GameController.h"

namespace Game {

using namespace Engine;
using Orvanta::CoroutineController;

namespace {

constexpr const char* WaitJoystickKey = "WaitForJoystick";
constexpr const char* ActivityTrackerKey = "ActivityTracker";
constexpr float MatchStartIdleSeconds = 2.0f;

void StopIfRunning(const std::string& key) {
    if (CoroutineController::IsCoroutineRunning(key))
        CoroutineController::StopCoroutine(key);
}

} // namespace

void DragHandler::Toggle(bool on) {
    _active = on;
    _joystickEnabled = false;
    // A finger already down is taken up where it is, as a drag that begins now: at once beyond the dead zone.
    if (on && _pressed) {
        _beginPending = true;
        OnDrag(_gesture);
    }
    // Ends the wait of a drag begun earlier. OnEngaged ignores a stopped wait, so only
    // _beginPending announces the resumed drag and DragBegin is not raised twice.
    StopIfRunning(WaitJoystickKey);
}

void DragHandler::Reset() {
    _pressed = false;
    Toggle(false);
}

void DragHandler::OnPointerDown(const PointerRecord& pointer) {
    _gesture = pointer;
    if (_active)
        PointerDown.Raise();
    // Set after the event, so PointerDown listeners still read Pressed() as false; PointerUp
    // listeners likewise still read true.
    _pressed = true;
}

void DragHandler::OnPointerUp(const PointerRecord&) {
    if (_active)
        PointerUp.Raise();
    StopIfRunning(WaitJoystickKey);
    _pressed = false;
    _beginPending = false;
}

void DragHandler::OnBeginDrag(const PointerRecord& pointer) {
    _gesture = pointer;
    CoroutineController::StartCoroutine(WaitForJoystick(), WaitJoystickKey, true,
                                        WhileAlive(this, [this](bool stopped) { OnEngaged(stopped); }));
}

Routine DragHandler::WaitForJoystick() {
    while (!_joystickEnabled)
        co_await NextFrame();
}

void DragHandler::OnEngaged(bool stopped) {
    if (stopped)
        return;
    _idle = false;
    if (_active)
        DragBegin.Raise(Vec3(_gesture.PressPosition, 0.0f));
    else
        _beginPending = true;
    if (_activityTracking)
        StopIfRunning(ActivityTrackerKey);
}

void DragHandler::OnDrag(const PointerRecord& pointer) {
    if (GameController::Terminating())
        return;
    _gesture = pointer;
    const GameConfig& config = GameConfig::Instance();
    // Sensitivity times dots per inch gives the dead zone in pixels: 0.1 at 300 dpi is 30 pixels.
    // Once set, the flag survives a return towards the press point and is cleared by the end of
    // the drag or by Toggle.
    if (glm::distance(pointer.Position, pointer.PressPosition) > config.InputSensitivity * Screen::Dpi())
        _joystickEnabled = true;
    const bool local = config.InputType == InputType::LocalJoystick;
    if (!_active || (local && !_joystickEnabled))
        return;

    // A local joystick measures from the press point, any other from the screen centre. Pressed at
    // (100, 100) and now at (130, 140), the local drag is (30, 40); screen up becomes depth on the
    // pitch, and the camera's yaw turns it without changing its length of 50.
    const Vec2 drag = pointer.Position - (local ? pointer.PressPosition : Vec2(Screen::Size()) * 0.5f);
    const float yaw = Math::EulerAngles(MainCamera->Owner().Rotation()).y;
    const Vec3 onPitch = Math::AngleAxis(yaw, Math::Up) * Vec3(drag.x, 0.0f, drag.y);
    const Vec3 press(pointer.PressPosition, 0.0f);
    if (std::exchange(_beginPending, false))
        DragBegin.Raise(press);
    DragInProgress.Raise(onPitch, Vec3(drag, 0.0f));
    DragInProgressDebug.Raise(onPitch, press);
}

void DragHandler::OnEndDrag(const PointerRecord&) {
    _idle = true;
    _joystickEnabled = false;
    if (_active)
        DragEnd.Raise();
    else
        _beginPending = false;
    if (_activityTracking)
        StartIdleWatch(GameConfig::Instance().InputIdleThreshold);
}

void DragHandler::SetActivityTracking(bool tracking) {
    _activityTracking = tracking;
    if (!tracking)
        StopIfRunning(ActivityTrackerKey);
    else if (!CoroutineController::IsCoroutineRunning(ActivityTrackerKey))
        StartIdleWatch(GameConfig::Instance().InputIdleThreshold);
}

void DragHandler::OnMatchStart() {
    StartIdleWatch(MatchStartIdleSeconds);
}

void DragHandler::StartIdleWatch(float seconds) {
    CoroutineController::StartCoroutine(WatchForIdle(seconds), ActivityTrackerKey, true);
}

Routine DragHandler::WatchForIdle(float seconds) {
    co_await Seconds(seconds);
    // A drag that is outside the dead zone when the wait ends cancels the idle report.
    if (_joystickEnabled)
        co_return;
    _idle = true;
    BecameIdle.Raise();
}

} // namespace Game
