/*
 * Checks that a body passed from one character to another obeys its new owner alone, and that
 * outfits lacking optional parts can still be worn.
 */
#include "characters/PlayerBodyBehaviour.h"

#include "characters/AnimationBehaviour.h"
#include "characters/CharacterBehaviour.h"
#include "characters/RagdollHelper.h"
#include "content/characters/CharacterAnimation.h"
#include "content/characters/CharacterTemplates.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Game;

class PlayerBodyBehaviourTest : public EngineTest {
protected:
    static CharacterBehaviour& Character() {
        auto& character = CharacterTemplates::Character().Instantiate().Require<CharacterBehaviour>();
        character.SetBody(CharacterTemplates::Body());
        return character;
    }
};

TEST_F(PlayerBodyBehaviourTest, ABodyThatChangesHandsFollowsOnlyItsNewCharacter) {
    CharacterBehaviour& first = Character();
    const Ref<PlayerBodyBehaviour> body = first.Body;
    first.SetBody(Template("OtherBody", [](SceneObject& root) {
        CharacterTemplates::BuildFigure(root, CharacterAnimation::Graph());
        root.Add<AnimationBehaviour>().Ragdoll = &root.Require<RagdollHelper>();
    }));
    CharacterBehaviour& second = Character();
    // Giving the first character another body frees the old one, and the second must receive that
    // very instance. The checks below mean nothing without this reuse.
    ASSERT_EQ(second.Body, body);
    EXPECT_EQ(&first.Animation()->Owner(), &first.Body->Owner());

    // Serves as a marker on the reused body: the state change made on the first character must
    // leave it standing.
    second.Animation()->SlideCompleted = true;
    first.SetBoostLevel(BoostLevels::Fury);
    first.SetState(CharacterStates::Running);
    EXPECT_TRUE(first.Body->FuryParticles[0]->IsPlaying());
    EXPECT_FALSE(body->FuryParticles[0]->IsPlaying());
    EXPECT_TRUE(second.Animation()->SlideCompleted);
}

TEST_F(PlayerBodyBehaviourTest, ASetWithoutEffectsAndAHatWithoutChildrenAreWornAllTheSame) {
    PlayerBodyBehaviour& body = *Character().Body;
    UniformItemData plain;
    body.AssignSet({.SetName = "pack", .Uniform = &plain});
    EXPECT_FALSE(body.UniformEffects());
    EXPECT_TRUE(body.ReplaceableParticleRoot->ActiveSelf());

    const Template hat("Hat", [](SceneObject&) {});
    body.SetCharacterHat(hat);
    // Putting the hat on twice must replace it, so one child remains under the hat's parent and
    // not two.
    body.SetCharacterHat(hat);
    EXPECT_EQ(body.HatParenTransform->ChildCount(), 1);
}

} // namespace
