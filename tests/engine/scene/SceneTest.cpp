/*
 * Checks the life of scene objects: the order of their callbacks, destruction, handles, change of
 * parent and the length of a frame. Probes write each callback into a string that the fixture
 * owns, and the tests compare that string with the expected order. A probe's hooks let a test act,
 * or throw, from inside a callback.
 */
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

#include <stdexcept>

using namespace Engine;

namespace {

/// Writes each callback into a trace, and can act in one of them.
class Probe : public Component {
public:
    // The trace is borrowed and must outlive the probe, which writes to it even while it is being
    // destroyed.
    Probe(std::string* trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    // Keyed by the name that Note receives, such as "start" or "disable".
    std::map<std::string, std::function<void()>> Hooks;

private:
    // The name is written before the hook runs, so a callback whose hook throws is still in the
    // trace.
    void Note(const std::string& callback) {
        *_trace += _name + "." + callback + " ";
        if (Hooks.contains(callback))
            Hooks[callback]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string* _trace;
    std::string _name;
};

class SceneTest : public EngineTest {
protected:
    // Restarts the engine while _trace still exists, as probes that end with their scene write
    // into it. The base class's destructor would be too late, for it runs after the members are
    // gone.
    ~SceneTest() override { RestartEngine(); }

    Probe& AddProbe(SceneObject& object, const std::string& name) { return object.Add<Probe>(&_trace, name); }
    // Empties the trace as well, so the next comparison sees only what came since.
    std::string TakeTrace() { return std::exchange(_trace, ""); }

    std::string _trace;
};

TEST_F(SceneTest, CallbacksComeInOrderAndADisabledComponentIsOnlyCreated) {
    const Template recipe("Pair", [&](SceneObject& root) {
        AddProbe(root.AddChild("Child"), "c");
        AddProbe(root, "a");
        AddProbe(root, "b").SetEnabled(false);
    });
    SceneObject& pair = recipe.Instantiate();
    // The root's components come before the child's, though the recipe adds the child first.
    // Callbacks wait for the recipe to finish: b, switched off after it was added, is created but
    // not enabled.
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create c.create c.enable ");

    pair.Child(0).SetActive(false);
    pair.Require<Probe>().Hooks["start"] = [&] {
        // The trace goes in as a parameter because a coroutine keeps its parameters but not the
        // captures of a lambda that is gone by the time it resumes.
        Routines::Start([](std::string* trace) -> Routine {
            co_await EndOfFrame();
            *trace += "end ";
        }(&_trace));
    };
    Routines::Start([](std::string* trace) -> Routine {
        co_await NextFrame();
        *trace += "routine ";
    }(&_trace));
    Tween::Delay(nullptr, 0, [&] { _trace += "tween "; });
    // Destruction waits for the end of the frame, so a still starts, updates and runs its routine.
    pair.Destroy();
    Runtime().RunFrame(0.04);
    // Two fixed steps fit into 0.04 s. At the end b gets no disable because it was never enabled,
    // and c no second one.
    EXPECT_EQ(TakeTrace(), "c.disable a.start a.fixed a.fixed a.update routine tween a.late end "
                           "a.disable a.destroy b.destroy c.destroy ");
}

TEST_F(SceneTest, AHandleReadsAsNoneFromTheEndOfTheFrameEvenWhenItsSlotIsReused) {
    const Ref<SceneObject> object = &Scene::Create("Doomed");
    const Ref<Probe> probe = &AddProbe(object->AddChild("Child"), "p");
    object->Destroy();
    // Destroying twice before the frame ends must do no harm, and until then the handles still
    // read as set.
    object->Destroy();
    EXPECT_TRUE(object && probe);

    RunFrames();
    // New objects of the same shape can take the freed slots, and the old handles must not turn
    // into handles to them.
    AddProbe(Scene::Create("Heir").AddChild("Child"), "q");
    EXPECT_FALSE(object || probe);
    EXPECT_THROW(probe->Enabled(), std::logic_error);
}

TEST_F(SceneTest, AComponentMaySwitchItselfOffOrMoveInsideItsCallbacks) {
    SceneObject& shelf = Scene::Create("Shelf");
    shelf.SetActive(false);
    SceneObject& object = shelf.AddChild("Object");
    // Under the inactive shelf nothing has been created yet, so a hook set after adding still
    // catches the create.
    AddProbe(object, "a").Hooks["create"] = [&] { object.SetActive(false); };
    AddProbe(object, "b").Hooks["disable"] = [&] { object.SetParent(&shelf); };

    // Leaving the shelf makes the object active, but a's hook switches it off at once, so a is not
    // enabled and b not even created.
    object.SetParent(nullptr);
    EXPECT_EQ(TakeTrace(), "a.create ");
    object.SetActive(true);
    object.SetActive(false);
    // b's hook has put the object back under the inactive shelf, so switching it on brings no
    // callback.
    object.SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.enable b.create b.enable a.disable b.disable ");
    EXPECT_FALSE(object.ActiveInHierarchy());
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsCallback) {
    AddProbe(Scene::Create("A"), "a").Hooks["update"] = [] { throw std::runtime_error("expected by the test"); };
    AddProbe(Scene::Create("B"), "b");
    ExpectCaughtExceptions(1);
    RunFrames();
    // After its update throws, a still gets its late update, and b misses nothing.
    EXPECT_THAT(_trace, testing::EndsWith("a.update b.update a.late b.late "));
}

TEST_F(SceneTest, PlacementFollowsTheParentAndCanSurviveAChangeOfParent) {
    SceneObject& parent = Scene::Create("Parent");
    SceneObject& child = parent.AddChild("Child", {0, 0, 1});
    const auto version = child.PlacementVersion();
    parent.SetLocalScale(Vec3(2));
    parent.SetLocalRotation(Math::Euler(0, 90, 0));
    EXPECT_NE(child.PlacementVersion(), version);
    // The parent turns the child's offset (0, 0, 1) to (1, 0, 0) and doubles it.
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5f);

    // Without a parent, local and world placement are the same, so the local values must take over
    // the parent's turn and scale.
    child.SetParent(nullptr, Keep::World);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), Math::Right), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(SceneTest, ALongFrameIsClampedForTheGameButNotForRealTime) {
    Runtime().RunFrame(60);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 60);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaxDeltaTime);
    EXPECT_EQ(DateTime::UtcNow().ToIso(), "2030-01-02T03:05:05Z");
}

} // namespace
