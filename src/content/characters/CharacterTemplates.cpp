/*
 * Puts together the parts of a match character: the physical shell that handles the ball, the
 * visible figure with its skeleton, looks, animation and ragdoll, and the indicator below it. Each
 * has a builder function wrapped in a template, and the templates live in one global object, so
 * that repeated calls hand out the same ones. The figure's assembly is also open to callers that
 * bring an animation graph of their own. Its order matters: the bones come first, and the
 * component that is handed pointers to the other parts comes last.
 */
#include "content/characters/CharacterTemplates.h"

#include "characters/AnimationBehaviour.h"
#include "characters/CharacterBehaviour.h"
#include "characters/PhysicsNames.h"
#include "characters/PlayerBodyBehaviour.h"
#include "characters/RagdollHelper.h"
#include "characters/input/PlayerBottomView.h"
#include "characters/input/PlayerTriggerBehaviour.h"
#include "content/cameras/MenuStage.h"
#include "content/characters/CharacterAnimation.h"
#include "content/characters/CharacterLooks.h"
#include "content/characters/CharacterRagdoll.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/LineupComplexion.h"
#include "content/characters/PhysicsTuning.h"
#include "content/effects/IndicatorArt.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/BallHandlingBehaviour.h"

namespace Game::CharacterTemplates {
namespace {

using namespace Engine;

// `tuning` is the "dribble" block of the character's file. The pull works as an acceleration, so
// its effect does not depend on the mass of what is pulled.
void AddBallHandling(SceneObject& root, const Json& tuning) {
    auto& handling = root.Add<BallHandlingBehaviour>();
    handling.BallOffsetDirection = Required(tuning, "offsetDirection", &Json::AsVec3);
    handling.ForceScale = Required(tuning, "pull", &Json::AsFloat);
    handling.ForceMode = ForceMode::Acceleration;
    handling.RunningDeadZone = Required(tuning, "runningDeadZone", &Json::AsFloat);
}

void BuildCharacter(SceneObject& root) {
    const Json tuning = Assets::ReadJson("tuning/character.json");
    // With a height of 2 the middle is at 1, so the solid capsule reaches from the object's origin
    // at the feet to 2.
    const Vec3 middle = Math::Up * (CharacterRig::Height * 0.5f);
    root.SetLocalPosition(MenuStage::CharacterTemplatePosition);
    root.SetLayer(Layers::Named(LayerNames::Player));
    Rigidbody& body = root.Add<Rigidbody>();
    body.FreezeRotation = true;
    body.SetKinematic(true);
    root.Add<CapsuleCollider>(middle, Required(tuning, "radius", &Json::AsFloat), CharacterRig::Height)
        .SetMaterial(PhysicsTuning::Material("Character"));

    // Wider than the solid capsule, so that opponents meet before they can stop each other. It reaches into the ground
    // to be at its full width where the ball is.
    const float reach = Required(tuning, "reach", &Json::AsFloat);
    // An object of its own, since the layer is set for a whole object and the trigger needs
    // another one than the solid capsule.
    SceneObject& trigger = root.AddChild("Reach");
    trigger.SetLayer(Layers::Named(LayerNames::PlayerTriggers));
    // With a reach of 0.8, say, the capsule is 2.8 long and runs from -0.4 to 2.4. Its round end
    // takes up the lowest 0.8, so it has its full width from 0.4 upwards.
    trigger.Add<CapsuleCollider>(middle, reach, CharacterRig::Height + reach).SetTrigger(true);
    trigger.Add<PlayerTriggerBehaviour>();

    AddBallHandling(root, tuning["dribble"]);
    root.Add<CharacterBehaviour>();
}

void BuildBody(SceneObject& root) {
    BuildFigure(root, CharacterAnimation::Graph());
    // The ragdoll helper is there to be found because `BuildFigure` has just added it.
    root.Add<AnimationBehaviour>().Ragdoll = &root.Require<RagdollHelper>();
}

void BuildBottomView(SceneObject& root) {
    DressIndicator(root.Add<PlayerBottomView>());
}

struct Templates {
    Template Character{"Character", BuildCharacter};
    Template Body{"Body", BuildBody};
    Template BottomView{"BottomView", BuildBottomView};
};

} // namespace

const Template& Character() {
    return Global<Templates>().Character;
}

const Template& Body() {
    return Global<Templates>().Body;
}

const Template& BottomView() {
    return Global<Templates>().BottomView;
}

PlayerBodyBehaviour& BuildFigure(SceneObject& root, std::shared_ptr<const StateGraph> animation) {
    // The bone table lists parents first, so a parent can be found by name when its child is
    // added. The hips name no parent and go straight under the root.
    for (const CharacterRig::Bone& bone : CharacterRig::Bones) {
        SceneObject& parent = bone.Parent.empty() ? root : *root.FindDescendant(bone.Parent);
        parent.AddChild(std::string(bone.Name), bone.RestPosition);
    }
    const CharacterLooks looks = CharacterLooks::AddTo(root);
    // It has to sit on the very object that holds the figure's mesh, because it looks for the
    // renderer on its own object.
    looks.Figure.Owner().Add<LineupComplexion>();
    // The graph is moved into the state machine, so `animation` is empty from here on.
    root.Add<StateMachine>(std::move(animation));
    CharacterRagdoll::AddTo(root);

    auto& body = root.Add<PlayerBodyBehaviour>();
    body.UniformRenderers = {&looks.Figure};
    body.HatParenTransform = &looks.HatAnchor;
    body.SpecialEffectRoot = &looks.SetEffects;
    body.ReplaceableParticleRoot = &looks.RunEffects;
    body.SprintParticles = {&looks.Sprint};
    body.FuryParticles = {&looks.Fury};
    body.CollideParticle = &looks.Collision;
    body.FullChargeParticle = &looks.FullCharge;
    return body;
}

// Takes the base class, so that the match's indicator and the coin rush's are filled from the same
// art.
void DressIndicator(PlayerIndicatorBase& indicator) {
    const IndicatorArt art = IndicatorArt::AddTo(indicator.Owner());
    indicator.FillBarImage = &art.FillBar;
    indicator.ArrowImage = &art.Arrow;
    indicator.ArrowShadowImage = &art.ArrowShadow;
    indicator.ArrowBig = art.LongArrow;
    indicator.ArrowSmall = art.ShortArrow;
    indicator.DirectionArrow = &art.ArrowHolder;
    art.ArrowHolder.SetActive(false);
}

} // namespace Game::CharacterTemplates
