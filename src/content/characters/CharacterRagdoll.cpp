/*
 * Turns a skeleton that already stands into a ragdoll: a table of capsules gives the bones their
 * rigid bodies, colliders and joints, and a helper is then added to the root with the bones it
 * works on. The table runs from the hips outwards, because a joint looks up the rigid body of the
 * bone's parent, which has to be there first.
 */
#include "content/characters/CharacterRagdoll.h"

#include "characters/PhysicsNames.h"
#include "characters/RagdollHelper.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/PhysicsTuning.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Game::CharacterRagdoll {
namespace {

using namespace Engine;
using namespace CharacterRig;

/// A capsule along its bone, jointed to the bone's parent.
struct Part {
    std::string_view Bone;
    float Mass;
    // For example, the lower leg's capsule is centred 0.17 below the knee and 0.36 long, so it
    // ends 0.35 below it. That takes in the foot, whose sole lies at 0.24 + 0.10 = 0.34.
    float Middle; ///< Above the bone; below it for a limb.
    float Radius;
    // The whole length with the round ends, so twice the radius gives a ball, as for the hips and
    // the head.
    float Length;
    // Left and right limbs differ at most in the sign of z. The hips leave out this and both
    // limits, as they get no joint.
    Vec3 Bend;
    float Swing;
    float Twist;
};

// 22 in all, which the knock-down impulses are made for. Similar masses keep the joints from stretching.
constexpr std::array<Part, 11> Parts{{
    {Hips, 5.0f, 0.02f, 0.24f, 0.48f},
    {Spine, 4.0f, 0.26f, 0.25f, 0.5f, {8, 0, 0}, 22, 20},
    {Head, 3.0f, HeadCentre, HeadRadius, 2 * HeadRadius, {}, 28, 30},
    {LeftUpperArm, 1.2f, -0.11f, 0.11f, 0.3f, {-15, 0, -60}, 70, 30},
    {LeftLowerArm, 1.0f, -0.15f, 0.11f, 0.36f, {-40, 0, 0}, 40, 10},
    {RightUpperArm, 1.2f, -0.11f, 0.11f, 0.3f, {-15, 0, 60}, 70, 30},
    {RightLowerArm, 1.0f, -0.15f, 0.11f, 0.36f, {-40, 0, 0}, 40, 10},
    {LeftUpperLeg, 1.5f, -0.12f, 0.13f, 0.34f, {-22, 0, -14}, 46, 15},
    {LeftLowerLeg, 1.3f, -0.17f, 0.13f, 0.36f, {36, 0, 0}, 36, 10},
    {RightUpperLeg, 1.5f, -0.12f, 0.13f, 0.34f, {-22, 0, 14}, 46, 15},
    {RightLowerLeg, 1.3f, -0.17f, 0.13f, 0.36f, {36, 0, 0}, 36, 10},
}};

constexpr float AngularDrag = 3.0f;

void AddPart(SceneObject& bone, const Part& part, const PhysicsMaterial& material) {
    bone.SetLayer(Layers::Named(LayerNames::Ragdoll));
    Rigidbody& body = bone.Add<Rigidbody>();
    body.Mass = part.Mass;
    body.AngularDrag = AngularDrag;
    // Kinematic and with its collider off, the part goes along with its bone until the ragdoll is
    // switched on.
    body.SetKinematic(true);
    bone.Add<CapsuleCollider>(Math::Up * part.Middle, part.Radius, part.Length).SetMaterial(material).SetEnabled(false);
    // The chain of joints ends at the hips: their parent is the body's root, which gets no rigid
    // body here.
    if (part.Bone == Hips)
        return;
    CharacterJoint& joint = bone.Add<CharacterJoint>();
    joint.Bend = part.Bend;
    joint.SwingLimit = part.Swing;
    joint.TwistLimit = part.Twist;
    joint.SetConnectedBody(&bone.Parent()->Require<Rigidbody>());
}

} // namespace

RagdollHelper& AddTo(SceneObject& body) {
    const auto bone = [&body](std::string_view name) { return body.FindDescendant(name); };
    const PhysicsMaterial material = PhysicsTuning::Material("Ragdoll");
    // Every name in the table has to be a bone below `body` by now, as the pointer that is found
    // is used at once.
    for (const Part& part : Parts)
        AddPart(*bone(part.Bone), part, material);

    RagdollHelper& ragdoll = body.Add<RagdollHelper>();
    ragdoll.ForceBody = &bone(Hips)->Require<Rigidbody>();
    ragdoll.Bones = {bone(Hips), bone(Head), bone(LeftFoot), bone(RightFoot), bone(LeftToes), bone(RightToes)};
    return ragdoll;
}

} // namespace Game::CharacterRagdoll
