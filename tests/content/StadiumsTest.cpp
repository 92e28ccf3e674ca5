/*
 * Plays a short match in each stadium on one stage: it starts the match, lets it run, checks that
 * the players are still within bounds, then puts the ball in the away goal and expects a goal.
 */
#include "data/PlayerData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "match/GameFieldBehaviour.h"
#include "progression/customization/CustomizationController.h"
#include "support/MatchTest.h"

namespace {

using namespace Engine;
using namespace Game;

class StadiumsTest : public MatchTest {};

// Each stadium brings its own pitch, so each one has to carry a whole match: kick-off, play and a goal.
TEST_F(StadiumsTest, AMatchIsPlayedInEveryStadium) {
    BuildStage();
    const std::size_t stadiums = CustomizationController::Instance()->FieldCollection.Items.size();
    ASSERT_GE(stadiums, 11U);
    // Counts over all stadiums and is not reset, so stadium 2 must bring it to 3. A goal missed or
    // scored twice in one stadium also shows in those after it.
    int goals = 0;
    MatchController::GoalScored.Subscribe([&](GoalReason, CharacterBehaviour*, Side) { ++goals; });
    for (int id = 0; id < static_cast<int>(stadiums); ++id) {
        PlayerData::Instance().SetCurrentField(id);
        StartMatch();
        RunSeconds(3);
        EXPECT_EQ(Match().State, GameState::Playing) << "stadium " << id;
        for (const Ref<CharacterBehaviour>& character : Match().Players()) {
            const Vec3 at = character->Owner().Position();
            EXPECT_LT(std::abs(at.x), 30.0f) << "stadium " << id;
            EXPECT_LT(std::abs(at.z), 60.0f) << "stadium " << id;
        }

        const Bounds net = Match().GameField->AwayGoalCollider()->WorldBounds();
        Ball().Owner().SetPosition({net.Center().x, 0.5f, net.Center().z});
        Ball().PhysicsBody()->SetVelocity({});
        // Held still, the ball cannot roll or bounce out of the net during the frames in which the
        // goal has to be noticed.
        Ball().PhysicsBody()->SetKinematic(true);
        RunFrames(5);
        EXPECT_EQ(goals, id + 1) << "stadium " << id;
    }
}

} // namespace
