/*
 * Covers what happens when the human's control passes from one character to another. The fixture
 * starts a match, benches the bots and places the mate. TakeOverMate dismisses the old character
 * before the new one is assumed, and the tests then watch the mate's state and whether the drag
 * handler accepts a press.
 */
#include "characters/input/PlayerController.h"

#include "characters/input/DragHandler.h"
#include "engine/physics/Rigidbody.h"
#include "support/MatchTest.h"

namespace {

using namespace Engine;
using namespace Game;
using enum CharacterStates;

class PlayerControllerTest : public MatchTest {
protected:
    PlayerControllerTest() {
        StartMatch();
        BenchBots();
        Place(Mate(), {0, 0, -10}, Math::Forward);
    }

    static CharacterBehaviour& Mate() { return Home(1); }
    static PlayerController& Controller() { return Match().PlayerController(); }
    static bool InputOn() { return DragHandler::Instance()->AcceptsPress(); }

    /// Hands the human's control from its first character to the mate.
    static void TakeOverMate() {
        Controller().DismissControl(Human());
        Controller().AssumeControl(Mate());
    }
};

TEST_F(PlayerControllerTest, ACharacterTakenOverWithoutAFingerStandsStillUntilTheNextDrag) {
    Mate().SetTargetDirection(Math::Forward);
    Mate().StartRunning();
    RunSeconds(0.5);
    TakeOverMate();
    // The takeover itself does not stop the mate; it comes to rest within the next 0.35 s and its
    // body turns kinematic until a drag frees it.
    EXPECT_EQ(Mate().State(), Running);
    RunSeconds(0.35);
    EXPECT_EQ(Mate().State(), Idle);
    EXPECT_TRUE(Mate().PhysicsBody()->IsKinematic());
    EXPECT_FALSE(Mate().IsBot());

    Drag({0, 1});
    RunFrames(2);
    EXPECT_EQ(Mate().State(), Running);
    EXPECT_FALSE(Mate().PhysicsBody()->IsKinematic());
}

TEST_F(PlayerControllerTest, ALyingMateGetsTheFingerOnlyWhenItNextStandsOrRuns) {
    for (const CharacterStates next : {Idle, Sliding}) {
        Place(Mate(), {0, 0, -10}, Math::Forward);
        Mate().HandleTackle(false);
        // Switched off first, so that input found on later can only come from the mate's change of
        // state.
        DragHandler::Instance()->Toggle(false);
        TakeOverMate();
        EXPECT_FALSE(InputOn());

        // The wait is for one change only.
        Mate().SetState(next);
        Mate().SetState(Idle);
        // Going to Sliding uses up the wait, so the Idle after it no longer switches the input on.
        EXPECT_EQ(InputOn(), next == Idle) << static_cast<int>(next);

        // Gives control back to the human's first character, because the next round takes over the
        // mate again.
        Controller().DismissControl(Mate());
        Controller().AssumeControl(Human());
    }
}

} // namespace
