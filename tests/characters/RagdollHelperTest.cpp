/*
 * Throws a ragdoll figure onto flat ground and checks its flight, landing, get-up and reset. A
 * test switches the ragdoll on, waits until it is grounded, then either switches it off, which
 * blends into a get-up animation, or resets it, which ends it at once. The fixture counts finished
 * blends through an event shared by all figures, so the count tells the two endings apart.
 */
#include "characters/RagdollHelper.h"

#include "characters/PhysicsNames.h"
#include "content/characters/CharacterTemplates.h"
#include "content/characters/PhysicsTuning.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Game;

class RagdollHelperTest : public EngineTest {
protected:
    RagdollHelperTest() {
        PhysicsTuning::Apply();
        SceneObject& ground = Scene::Create("ground");
        ground.SetLayer(Layers::Named(LayerNames::Field));
        // A box 4 high centred at y = -2 has its top at y = 0, the level the height checks rely
        // on.
        ground.Add<BoxCollider>(Vec3(0, -2, 0), Vec3(60, 4, 100)).SetMaterial(PhysicsTuning::Material("Ground"));
        RagdollHelper::RagdollDisabled.Subscribe([this](RagdollHelper&) { ++BlendsFinished; });
    }

    static RagdollHelper& Figure() {
        SceneObject& body = CharacterTemplates::Body().Instantiate();
        body.SetLocalScale(Vec3(1.2f));
        return body.Require<RagdollHelper>();
    }

    int BlendsFinished = 0;
};

TEST_F(RagdollHelperTest, AThrownBodyFliesForASecondLandsInOnePieceAndGetsUpWhereItLay) {
    std::set<std::string> getUps;
    for (const Vec3& velocity : {Vec3(0, 16, 6), Vec3(0, 16, -6), Vec3(9, 16, 2), Vec3(0, 16, 0)}) {
        RagdollHelper& ragdoll = Figure();
        const SceneObject& hips = *ragdoll.Bones.Hips;
        RunFrames(2);
        ragdoll.SetRagdollEnabled(true);
        // Velocity times the whole mass is the impulse that gives the body that velocity.
        ragdoll.ForceBody->AddForce(velocity * ragdoll.Mass(), ForceMode::Impulse);
        RunSeconds(0.2);
        // Holds the moment of the throw, since 0.2 s have already run. Thrown at 10.0 and landed
        // at 11.1, the body flew for 1.1 s, within the accepted 0.85 to 1.25.
        const double airborne = Time::GameTime() - 0.2;
        ASSERT_TRUE(RunUntil([&] { return ragdoll.IsGrounded(); }, 2));
        EXPECT_NEAR(Time::GameTime() - airborne, 1.05, 0.2);

        RunSeconds(1.5);
        for (const Ref<Rigidbody>& part : ragdoll.PartBodies()) {
            EXPECT_LT(glm::length(part->Velocity()), 1.0f) << part->Owner().Name();
            EXPECT_LT(glm::distance(part->Owner().Position(), hips.Position()), 1.0f) << part->Owner().Name();
            EXPECT_GT(part->Owner().Position().y, 0.0f) << part->Owner().Name();
        }

        const Vec3 lay = hips.Position();
        // Hips that face upwards mean the figure lies on its back. This has to be read before the
        // get-up moves the bones.
        const bool onBack = hips.Forward().y > 0;
        BlendsFinished = 0;
        ragdoll.SetRagdollEnabled(false);
        RunSeconds(0.5);
        // Asking for the ragdoll halfway through the blend must change nothing: the blend still
        // finishes, once, and the ragdoll ends up off.
        ragdoll.SetRagdollEnabled(true);
        const std::string getUp(ragdoll.Owner().Require<StateMachine>().StateName());
        EXPECT_EQ(getUp, onBack ? "GetUpFromBack" : "GetUpFromBelly");
        getUps.insert(getUp);
        EXPECT_EQ(BlendsFinished, 0);
        RunSeconds(0.5);
        EXPECT_EQ(BlendsFinished, 1);
        EXPECT_FALSE(ragdoll.RagdollEnabled() || ragdoll.IsGrounded());
        EXPECT_LT(glm::distance(ragdoll.Owner().Position(), Math::Flat(lay)), 0.2f);
        EXPECT_GT(ragdoll.Bones.Head->Position().y, 1.3f);
        ragdoll.Owner().Destroy();
    }
    // The four throws must between them have led to both get-ups, or one of the two would have
    // gone unchecked.
    EXPECT_EQ(getUps.size(), 2u);
}

TEST_F(RagdollHelperTest, AResetEndsTheRagdollAtOnceAndQuietly) {
    RagdollHelper& ragdoll = Figure();
    ragdoll.SetRagdollEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return ragdoll.IsGrounded(); }, 1));
    ragdoll.Reset();
    EXPECT_FALSE(ragdoll.RagdollEnabled() || ragdoll.IsGrounded());
    EXPECT_TRUE(ragdoll.ForceBody->IsKinematic());
    // Waits as long as a whole get-up takes in the test above, so a blend that was still running
    // would have been counted.
    RunSeconds(1);
    EXPECT_EQ(BlendsFinished, 0);
}

} // namespace
