#pragma once

#include "engine/ui/Pointer.h"
#include "framework/SingletonBehaviour.h"

namespace Engine {
class Camera;
}

namespace Game {

/// The virtual joystick. It sits on an invisible surface below the views and turns the finger into static events, which
/// are raised only while input is on; it follows the finger at all times.
class DragHandler final : public Orvanta::SingletonBehaviour<DragHandler>,
                          public Engine::PointerListener,
                          public Engine::DragListener {
public:
    /// The finger has left the dead zone. Carries where it went down, in pixels.
    static inline Engine::StaticEvent<Engine::Vec3> DragBegin;
    /// The drag on the pitch, then on the screen; both as long as the drag is in pixels.
    static inline Engine::StaticEvent<Engine::Vec3, Engine::Vec3> DragInProgress;
    /// The drag on the pitch, then where the finger went down.
    static inline Engine::StaticEvent<Engine::Vec3, Engine::Vec3> DragInProgressDebug;
    static inline Engine::StaticEvent<> DragEnd;
    static inline Engine::StaticEvent<> PointerDown;
    static inline Engine::StaticEvent<> PointerUp;
    static inline Engine::StaticEvent<> BecameIdle;

    Engine::Ref<Engine::Camera> MainCamera; ///< Its yaw turns a drag into a direction on the pitch.

    bool Pressed() const { return _pressed; }
    bool Idle() const { return _idle; }

    /// Switched on while a finger is down, it takes that finger up where it is, as if its drag had just begun.
    void Toggle(bool on);

    /// Forgets the finger and switches input off.
    void Reset();

    /// Whether `BecameIdle` is raised after a while without a drag.
    bool ActivityTracking() const { return _activityTracking; }
    void SetActivityTracking(bool tracking);

    /// Starts a short idle watch.
    void OnMatchStart();

    void OnPointerDown(const Engine::PointerRecord& pointer) override;
    void OnPointerUp(const Engine::PointerRecord& pointer) override;
    void OnBeginDrag(const Engine::PointerRecord& pointer) override;
    void OnDrag(const Engine::PointerRecord& pointer) override;
    void OnEndDrag(const Engine::PointerRecord& pointer) override;
    bool AcceptsPress() const override { return _active; }

private:
    Engine::Routine WaitForJoystick();
    void OnEngaged(bool stopped);
    void StartIdleWatch(float seconds);
    Engine::Routine WatchForIdle(float seconds);

    Engine::PointerRecord _gesture; ///< As last reported.
    bool _active = false;
    bool _pressed = false;
    bool _joystickEnabled = false; ///< The drag has left the dead zone.
    bool _beginPending = false;    ///< The next drag step raises `DragBegin` first.
    bool _activityTracking = false;
    bool _idle = false;
};

} // namespace Game
