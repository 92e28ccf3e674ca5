/*
 * Runs the engine's frames and its start and end. RunFrame advances the clock, then goes through
 * starts, physics, updates, late updates and drawing in a fixed order, and destroys what was
 * doomed last, so that doomed objects stay reachable until the frame is over. Pause, focus and
 * quit reach the components through Scene's broadcast.
 */
#include "engine/scene/Runtime.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

bool isEnding = false;

} // namespace

Runtime::Runtime(const Settings& settings) {
    Time::State().CalendarStart = settings.CalendarStart;
    Random::Shared() = RandomGenerator(settings.Seed);
    Scene::Current();
}

Runtime::~Runtime() {
    // Raised before the first callback, so that whatever runs during the teardown can ask
    // IsEnding.
    isEnding = true;
    Scene::Current().DestroyAll();
    Routines::Clear();
    // Takes any roots that appeared while the routines were cleared. The globals go last, since
    // the scene is one of them.
    Scene::Current().DestroyAll();
    Globals::Teardown();
    isEnding = false;
}

bool Runtime::IsEnding() {
    return isEnding;
}

void Runtime::RunFrame(double seconds) {
    Time::Clock& clock = Time::State();
    // The cap applies before the scale: at scale 0.5, a frame longer than MaxDeltaTime moves the
    // game by half of MaxDeltaTime. Real time is not capped.
    const double scaled = std::min<double>(seconds, Time::MaxDeltaTime) * clock.Scale;
    ++clock.Frame;
    clock.RealTime += seconds;
    clock.GameTime += scaled;
    clock.UnsimulatedTime += scaled;
    // Idle has already added its seconds to RealTime, so here they go into the delta alone, and
    // only once.
    clock.UnscaledDeltaTime = static_cast<float>(seconds + std::exchange(_idleSeconds, 0));
    clock.DeltaTime = static_cast<float>(scaled);

    Scene& scene = Scene::Current();
    scene.RunStarts();
    FrameLoop::Run(Phase::BeforePhysics);
    RunPhysicsSteps();
    FrameLoop::Run(Phase::AfterPhysics);
    FrameLoop::Run(Phase::Input);
    scene.Tick(scene._updates, &Component::OnUpdate);
    Routines::Resume(Routines::Moment::Update);
    FrameLoop::Run(Phase::Tweens);
    FrameLoop::Run(Phase::Animation);
    scene.Tick(scene._lateUpdates, &Component::OnLateUpdate);
    // Components enabled since the last starts get OnStart before layout and drawing.
    scene.RunStarts();
    for (const Phase phase : {Phase::Layout, Phase::Cameras, Phase::Effects, Phase::Draw})
        FrameLoop::Run(phase);
    Routines::Resume(Routines::Moment::EndOfFrame);
    scene.DestroyDoomed();
}

void Runtime::Idle(double seconds) {
    Time::State().RealTime += seconds;
    _idleSeconds += seconds;
}

void Runtime::RunPhysicsSteps() {
    Time::Clock& clock = Time::State();
    Scene& scene = Scene::Current();
    clock.InFixedStep = true;
    // Time left over stays for the next frame: with 2.5 steps piled up, two run and half a step
    // waits. A short frame may run none.
    while (clock.UnsimulatedTime >= Time::FixedDeltaTime) {
        clock.UnsimulatedTime -= Time::FixedDeltaTime;
        scene.Tick(scene._fixedUpdates, &Component::OnFixedUpdate);
        FrameLoop::Run(Phase::PhysicsStep);
        Routines::Resume(Routines::Moment::FixedUpdate);
    }
    clock.InFixedStep = false;
}

void Runtime::SetPaused(bool paused) {
    // The exchange returns the old state, so only a change is broadcast, and Paused already gives
    // the new state inside the callbacks.
    if (std::exchange(_paused, paused) != paused)
        Scene::Current().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Scene::Current().Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Runtime::Quit() {
    if (!std::exchange(_quit, true))
        Scene::Current().Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace Engine
