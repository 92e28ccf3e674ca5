/*
 * Feeds pointer events by hand into a drag handler and checks which of its events are raised, and
 * in what order. The fixture subscribes to the handler's static events and notes each as a word.
 * Heard lets two frames pass before it hands over the list and empties it, since part of the
 * events come with a later frame. The handler starts switched off, so a test must call Toggle to
 * hear anything.
 */
#include "characters/input/DragHandler.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Game::DragHandler;
using testing::ElementsAre;
using testing::IsEmpty;

class DragHandlerTest : public EngineTest {
protected:
    DragHandlerTest() {
        // The dead zone is tested at this density, where a drag of 16 is still inside and 17 is
        // outside.
        Screen::SetDpi(160);
        Drag.MainCamera = &Scene::Create("camera").Add<Camera>();
        DragHandler::DragBegin.Subscribe([this](Vec3) { _heard.push_back("begin"); });
        DragHandler::DragEnd.Subscribe([this] { _heard.push_back("end"); });
        DragHandler::PointerUp.Subscribe([this] { _heard.push_back("up"); });
        DragHandler::BecameIdle.Subscribe([this] { _heard.push_back("idle"); });
        DragHandler::DragInProgress.Subscribe([this](Vec3 onPitch, Vec3) {
            _heard.push_back("step");
            Direction = onPitch;
        });
    }

    void Press() {
        Drag.OnPointerDown({Start, Start});
        Drag.OnBeginDrag({Start, Start});
    }

    // The offset counts from the point of the press and not from the last move.
    void MoveTo(Vec2 offset) { Drag.OnDrag({Start + offset, Start}); }

    void Release() {
        Drag.OnPointerUp({});
        Drag.OnEndDrag({});
    }

    std::vector<std::string> Heard() {
        RunFrames(2);
        return std::exchange(_heard, {});
    }

    static constexpr Vec2 Start{200, 300};
    DragHandler& Drag = Scene::Create("surface").Add<DragHandler>();
    Vec3 Direction;

private:
    std::vector<std::string> _heard;
};

TEST_F(DragHandlerTest, ADragCountsBeyondTheDeadZoneAndTurnsWithTheCamera) {
    // Turned by 90 degrees, the camera makes a drag up the screen point along x on the pitch. Its
    // tilt of 50 must not shorten the result, which stays 17 long.
    Drag.MainCamera->Owner().SetRotation(Math::Euler(50, 90, 0));
    Drag.Toggle(true);
    Press();
    MoveTo({0, 16});
    EXPECT_THAT(Heard(), IsEmpty());
    MoveTo({0, 17});
    EXPECT_THAT(Heard(), ElementsAre("step", "begin"));
    EXPECT_LT(glm::distance(Direction, Vec3(17, 0, 0)), 1e-3f);
    // Back inside the dead zone: a drag that has begun keeps reporting.
    MoveTo({0, 2});
    Release();
    EXPECT_THAT(Heard(), ElementsAre("step", "up", "end"));

    // Press, move and release without a frame between them: the step and the end are heard, but
    // the begin never comes.
    Press();
    MoveTo({0, 50});
    Release();
    EXPECT_THAT(Heard(), ElementsAre("step", "up", "end"));
}

TEST_F(DragHandlerTest, AFingerHeldThroughASwitchIsTakenUpAsAFreshDrag) {
    Press();
    MoveTo({40, 0});
    EXPECT_THAT(Heard(), IsEmpty());
    // The second round shows that the same held finger begins a new drag at each switch-on.
    // Switching off under the finger raises nothing, or it would turn up in the next list.
    for (int round = 0; round < 2; ++round) {
        Drag.Toggle(true);
        EXPECT_THAT(Heard(), ElementsAre("begin", "step")) << "at once, where the finger is";
        MoveTo({41, 0});
        EXPECT_THAT(Heard(), ElementsAre("step"));
        Drag.Toggle(false);
    }
    Release();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Drag.Pressed());

    // Held inside the dead zone, it begins once it leaves it.
    Press();
    MoveTo({5, 0});
    Drag.Toggle(true);
    EXPECT_THAT(Heard(), IsEmpty());
    MoveTo({40, 0});
    EXPECT_THAT(Heard(), ElementsAre("begin", "step"));
}

// The wait is 5 s and starts afresh after a drag: neither the 4 s before it nor the 6 s of holding
// count. Silence at 4.8 s and the event by 5.1 s bracket it.
TEST_F(DragHandlerTest, TheIdleWatchRunsOnlyBetweenDrags) {
    Drag.Toggle(true);
    Drag.SetActivityTracking(true);
    RunSeconds(4);
    Press();
    MoveTo({40, 0});
    RunSeconds(6);
    Release();
    RunSeconds(4.8);
    EXPECT_THAT(Heard(), ElementsAre("step", "begin", "up", "end"));
    RunSeconds(0.3);
    EXPECT_THAT(Heard(), ElementsAre("idle"));

    // The short watch of a match's start.
    Drag.OnMatchStart();
    // This watch is 2 s long, bracketed by 1.9 s and 2.1 s.
    RunSeconds(1.9);
    EXPECT_THAT(Heard(), IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(Heard(), ElementsAre("idle"));
}

} // namespace
